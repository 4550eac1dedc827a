#!/usr/bin/env python3
"""Where the resident memory goes: starts the program and a bare Qt 6 window on a private
Xvfb display, with the version and counter addresses pointed at a loopback server (the
version page answers 404, so no question box; the counter page carries a count, so the
count is shown and libcurl is loaded as in a real start), waits until each window has
been mapped for SETTLE seconds, and prints Rss and Private_Dirty from /proc/PID/smaps,
summed by mapping (file, [heap], [anon], ...), sorted by how much more the first
program holds than the bare window. Prints figures; never fails a test run.

Usage: bench/memory_by_file.py [--settle SEC] [--rows N] [LABEL=PROGRAM ...]
  Without LABEL=PROGRAM: pannorix=build/pannorix. Each further LABEL=PROGRAM (e.g.
  before=/tmp/pannorix-before) is measured in the same run and shown as its own columns.
The bare window is build-floors/hello_qt6 (bench/startup.sh builds it)."""

import argparse
import collections
import http.server
import os
import subprocess
import sys
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
COUNT = "37"
COUNTER_PAGE = ("<html><body>" + "".join(
    "<div>%s</div>" % ('<LABEL id=zxrsts>%s</LABEL>' % COUNT if n == 25 else n)
    for n in range(1, 41)) + "</body></html>").encode()


class LoopbackServer:
    """Serves the counter page on 127.0.0.1; every other path is 404."""

    def __init__(self):
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.requests.append(self.path)
                found = self.path == "/counter"
                body = COUNTER_PAGE if found else b"not found"
                self.send_response(200 if found else 404)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    @property
    def base(self):
        return "http://127.0.0.1:%d" % self.httpd.server_address[1]


# -noreset: the server would reset when the last program closes, and refuse the next one
# that connects meanwhile.
def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = ":" + pipe.readline().strip()
    return xvfb, display


def window_shown(display, title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           env=dict(os.environ, DISPLAY=display),
                           capture_output=True, text=True)
    return found.returncode == 0 and found.stdout.strip() != ""


def smaps_by_mapping(pid):
    """{mapping name: [Rss kB, Private_Dirty kB]} of one process."""
    totals = collections.defaultdict(lambda: [0, 0])
    name = None
    with open("/proc/%d/smaps" % pid) as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anon]"
                if name.startswith("/memfd:"):
                    name = "memfd:" + name.split(":", 1)[1]
            elif fields[0] == "Rss:":
                totals[name][0] += int(fields[1])
            elif fields[0] == "Private_Dirty:":
                totals[name][1] += int(fields[1])
    return totals


def measure(program, title, display, env, settle):
    process = subprocess.Popen([program], env=dict(env, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + 30
        while not window_shown(display, title):
            if time.monotonic() > deadline or process.poll() is not None:
                raise RuntimeError("%s showed no window %r" % (program, title))
            time.sleep(0.05)
        time.sleep(settle)
        return smaps_by_mapping(process.pid)
    finally:
        process.terminate()
        process.wait(10)


def short(name):
    return os.path.basename(name) if name.startswith("/") else name


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--settle", type=float, default=3.0)
    parser.add_argument("--rows", type=int, default=30)
    parser.add_argument("programs", nargs="*", metavar="LABEL=PROGRAM")
    options = parser.parse_args()
    programs = [p.split("=", 1) for p in options.programs] or [
        ["pannorix", os.path.join(ROOT, "build", "pannorix")]]
    floor = os.path.join(ROOT, "build-floors", "hello_qt6")
    if not os.access(floor, os.X_OK):
        sys.exit("no bare window at %s: run bench/startup.sh once" % floor)

    server = LoopbackServer()
    env = dict(os.environ, NO_AT_BRIDGE="1",
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/no-session-bus",
               PANNORIX_VERSION_URL=server.base + "/version",
               PANNORIX_COUNTER_URL=server.base + "/counter")
    xvfb, display = start_xvfb()
    try:
        print("# load: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
        results = [("qt6-hello", measure(floor, "^HelloQt6$", display, env, options.settle))]
        for label, program in programs:
            results.append((label, measure(program, "^PannorixV1\\.6$", display, env,
                                           options.settle)))
            print("# %s: counter fetched %d time(s)" % (
                label, server.requests.count("/counter")))
            server.requests.clear()
    finally:
        xvfb.terminate()
        xvfb.wait(10)

    bare = results[0][1]
    first = results[1][1]
    names = sorted(set().union(*(r for _, r in results)),
                   key=lambda n: -abs(first.get(n, [0, 0])[0] - bare.get(n, [0, 0])[0]))
    header = "%-34s" % "mapping (kB: Rss/Private_Dirty)"
    header += "".join("%18s" % label for label, _ in results)
    header += "".join("%12s" % ("d " + label) for label, _ in results[1:])
    print(header)
    rows = [("TOTAL", {label: [sum(v[i] for v in r.values()) for i in (0, 1)]
                       for label, r in results})]
    rows += [(n, {label: r.get(n, [0, 0]) for label, r in results})
             for n in names[:options.rows]]
    for name, values in rows:
        line = "%-34s" % short(name)[:34]
        line += "".join("%18s" % ("%d/%d" % tuple(values[label])) for label, _ in results)
        line += "".join("%+12d" % (values[label][0] - values["qt6-hello"][0])
                        for label, _ in results[1:])
        print(line)


if __name__ == "__main__":
    main()
