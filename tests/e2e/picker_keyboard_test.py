"""The screen colour picker from the keyboard on a real display: Tab brings the focus to
the eyedropper, Space starts its drag, the arrow keys walk the pointer onto a window of
a known colour, and Space ends the pick there."""

import time

import e2e_lib as e2e
from picker_screen_colour_test import LEFT, TARGET_AT, hex_colour, opened_picker, show_target_window


def run(server):
    with opened_picker(server) as picker:
        target = show_target_window()
        try:
            x, y = TARGET_AT
            # Into a notation box, then back past the palette and the magnifier.
            e2e.xdotool("mousemove", *picker.point("取色_10进制"))
            e2e.xdotool("click", 1)
            e2e.xdotool("key", "shift+Tab", "shift+Tab", "shift+Tab")
            tool = picker.control("取色_光标")
            e2e.wait_until(lambda: tool.getState().contains(e2e.pyatspi.STATE_FOCUSED),
                           what="the eyedropper focused")
            # The pointer starts ten pixels left of the target; Shift+Right moves it ten.
            e2e.xdotool("mousemove", x - 10, y + 20)
            e2e.xdotool("key", "space")
            time.sleep(0.3)
            e2e.xdotool("key", "shift+Right", "Right", "Right")
            time.sleep(0.3)
            e2e.xdotool("key", "space")
            e2e.wait_until(lambda: picker.text("取色_HTML") == hex_colour(LEFT),
                           what="the target's colour picked from the keyboard")
        finally:
            target.terminate()


def main():
    server = e2e.LoopbackServer()
    try:
        run(server)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
