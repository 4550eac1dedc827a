"""The screen colour picker from the keyboard on a real display: Tab brings the focus to
the eyedropper, Space starts its drag, the arrow keys walk the pointer onto a window of
a known colour, and Space ends the pick there."""

import time

import e2e_lib as e2e
from picker_screen_colour_test import LEFT, TARGET_AT, Picker, hex_colour, show_target_window


def run(server):
    program = e2e.start_program(server)
    try:
        app = e2e.application("Pannorix")
        box = e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.press(e2e.find(box, role=e2e.pyatspi.ROLE_PUSH_BUTTON))
        picker = Picker(app, 1)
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
    finally:
        e2e.finish(program)


def main():
    server = e2e.LoopbackServer()
    try:
        run(server)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
