# Sourced by the benchmark scripts. start_private_display DIR starts a private 1280x1024
# virtual screen, waits until it takes clients, exports DISPLAY and sets display_pid,
# which the caller ends when it is done.
start_private_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$1/display" 2>/dev/null &
  display_pid=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}
