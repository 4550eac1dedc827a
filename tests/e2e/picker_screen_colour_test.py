"""The screen colour picker on a real display: a window of known colours is put on the
screen, the eyedropper and the magnifier are dragged over it with the pointer, and a
palette swatch is picked. Run once at a pixel ratio of 1 and once at 2, where the
eyedropper must read the very device pixel under the pointer."""

import contextlib
import os
import subprocess
import time

import e2e_lib as e2e

# The target window: its left 101 pixels one colour, the rest another, so the edge falls
# between two device pixels of one logical pixel when the program is scaled by 2.
TARGET_AT = (1000, 860)
LEFT_WIDTH, RIGHT_WIDTH, HEIGHT = 101, 99, 150
LEFT, RIGHT = (0x33, 0x99, 0xFF), (0xFF, 0x80, 0x00)
LEFT_NOTATIONS = {
    "取色_10进制": "16750899", "取色_16进制": "FF9933", "取色_RGB": "51,153,255",
    "取色_HSL": "210,100,60", "取色_HTML": "#3399FF", "取色_VB": "&hFF9933&",
    "取色_C": "0xFF9933", "取色_Delphi": "$FF9933",
}


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


def show_target_window():
    picture = os.path.join(e2e.ARTIFACTS, "picker-target.png")
    subprocess.run(["convert", "-size", "%dx%d" % (LEFT_WIDTH, HEIGHT), "xc:" + hex_colour(LEFT),
                    "-size", "%dx%d" % (RIGHT_WIDTH, HEIGHT), "xc:" + hex_colour(RIGHT),
                    "+append", "+repage", picture], check=True)
    window = subprocess.Popen(["display", "-title", "target", "-geometry",
                               "+%d+%d" % TARGET_AT, picture])
    e2e.wait_until(target_edge, timeout=15, what="the target window on the screen")
    return window


def target_edge():
    """The screen x of the first right-hand pixel of the target (the window manager's
    frame, if any, moves it), or None while the target is not shown."""
    x, y = TARGET_AT
    out = subprocess.run(["import", "-window", "root", "-crop", "%dx1+%d+%d" % (220, x, y + 20),
                          "-depth", "8", "txt:-"], capture_output=True, text=True).stdout
    left_seen = False
    for line in out.splitlines()[1:]:
        column = int(line.split(",", 1)[0])
        colour = line.split("#", 1)[1][:6].upper()
        left_seen = left_seen or colour == hex_colour(LEFT)[1:]
        if left_seen and colour == hex_colour(RIGHT)[1:]:
            return x + column
    return None


def screen_pixel(x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                          "-depth", "8", "txt:-"], capture_output=True, text=True).stdout
    # "0,0: (51,153,255)  #3399FF  srgb(51,153,255)"
    for line in out.splitlines():
        if line.startswith("0,0:"):
            hexa = line.split("#", 1)[1][:6]
            return tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
    return None


class Picker:
    """The picker window of a program scaled by `scale`: accessibility reports logical
    coordinates, the pointer moves in device pixels."""

    def __init__(self, app, scale):
        self.scale = scale
        main = e2e.window(app, "PannorixV1.6")
        e2e.press(e2e.find(main, name="常用工具"))
        e2e.press(e2e.find(main, name="屏幕取色"))
        self.window = e2e.window(app, "屏幕取色器")

    def control(self, name):
        return e2e.find(self.window, description=name)

    def text(self, name):
        return e2e.text_of(self.control(name))

    def point(self, name, dx=None, dy=None):
        box = self.control(name).queryComponent().getExtents(0)  # desktop coordinates
        x = box.x + (box.width // 2 if dx is None else dx)
        y = box.y + (box.height // 2 if dy is None else dy)
        return x * self.scale, y * self.scale


def drag(start, points):
    e2e.xdotool("mousemove", *start)
    e2e.xdotool("mousedown", 1)
    for point in points:
        e2e.xdotool("mousemove", *point)
        time.sleep(0.1)
    time.sleep(0.2)
    e2e.xdotool("mouseup", 1)
    time.sleep(0.2)


def eyedropper(picker, tag):
    x, y = TARGET_AT
    edge = target_edge()
    drag(picker.point("取色_光标"), [(x + 20, y + 20), (edge - 1, y + 20)])
    for box, expected in LEFT_NOTATIONS.items():
        text = picker.text(box)
        e2e.check(text == expected, "%s shows %r, not %r" % (box, text, expected))
    e2e.press(e2e.find(picker.window, description="按钮5"))
    e2e.wait_until(lambda: e2e.clipboard() == "#3399FF", what="the HTML text on the clipboard")
    # One device pixel to the right is the other colour.
    drag(picker.point("取色_光标"), [(edge, y + 20)])
    html = picker.text("取色_HTML")
    e2e.check(html == hex_colour(RIGHT), "the pixel right of the edge gave %r" % html)
    e2e.screenshot("picker-eyedropper-" + tag)


def magnifier(picker, tag):
    x, y = TARGET_AT
    drag(picker.point("取色_放大镜"), [(x + 40, y + 40), (x + 50, y + 75)])
    e2e.screenshot("picker-magnifier-" + tag)
    cx, cy = picker.point("取色_放大")
    for dx, dy in ((0, 0), (-50, -100), (-100, 100)):
        pixel = screen_pixel(cx + dx * picker.scale, cy + dy * picker.scale)
        e2e.check(pixel == LEFT, "the view shows %r at %+d,%+d" % (pixel, dx, dy))


def palette_swatch(picker):
    # Column 1, row 9 of the palette: #FF9900.
    point = picker.point("色块", 6 + 17 + 8, 7 + 17 * 9 + 8)
    drag(point, [point])
    html = picker.text("取色_HTML")
    e2e.check(html == "#FF9900", "the palette swatch gave %r" % html)


@contextlib.contextmanager
def opened_picker(server, scale=1):
    """The program started at `scale`, its update message answered and its picker open;
    the program ends with the block."""
    program = e2e.start_program(server, extra_env={"QT_SCALE_FACTOR": str(scale)})
    try:
        app = e2e.application("Pannorix")
        box = e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.press(e2e.find(box, role=e2e.pyatspi.ROLE_PUSH_BUTTON))
        yield Picker(app, scale)
    finally:
        e2e.finish(program)


def run(server, scale):
    with opened_picker(server, scale) as picker:
        e2e.screenshot("picker-opened-x%d" % scale)
        # Shown after the picker so that it stands above the program's windows.
        target = show_target_window()
        try:
            eyedropper(picker, "x%d" % scale)
            magnifier(picker, "x%d" % scale)
            palette_swatch(picker)
        finally:
            target.terminate()


def main():
    server = e2e.LoopbackServer()
    try:
        run(server, 1)
        run(server, 2)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
