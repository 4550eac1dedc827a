"""The screen colour picker on a real display: a window of a known colour is put on the
screen, the eyedropper and the magnifier are dragged over it with the pointer, and a
palette swatch is picked."""

import subprocess
import time

import e2e_lib as e2e

TARGET = (0x33, 0x99, 0xFF)  # a window of this colour stands at 760,600
TARGET_AT = (760, 600, 200, 150)
NOTATIONS = {
    "取色_10进制": "16750899", "取色_16进制": "FF9933", "取色_RGB": "51,153,255",
    "取色_HSL": "210,100,60", "取色_HTML": "#3399FF", "取色_VB": "&hFF9933&",
    "取色_C": "0xFF9933", "取色_Delphi": "$FF9933",
}


def show_colour_window():
    x, y, w, h = TARGET_AT
    colour = "#%02X%02X%02X" % TARGET
    window = subprocess.Popen(["display", "-title", "target", "-geometry", "+%d+%d" % (x, y),
                               "-size", "%dx%d" % (w, h), "xc:" + colour])
    e2e.wait_until(lambda: screen_pixel(x + w // 2, y + h // 2) == TARGET, timeout=15,
                   what="the colour window on the screen")
    return window


def screen_pixel(x, y):
    out = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                          "-depth", "8", "txt:-"], capture_output=True, text=True).stdout
#"0,0: (51,153,255)  #3399FF  srgb(51,153,255)"
    for line in out.splitlines():
        if line.startswith("0,0:"):
            hexa = line.split("#", 1)[1][:6]
            return tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
    return None


def centre(node):
    box = node.queryComponent().getExtents(0)  # desktop coordinates
    return box.x + box.width // 2, box.y + box.height // 2


def drag(start, points):
    e2e.xdotool("mousemove", *start)
    e2e.xdotool("mousedown", 1)
    for point in points:
        e2e.xdotool("mousemove", *point)
        time.sleep(0.05)
    time.sleep(0.2)
    e2e.xdotool("mouseup", 1)
    time.sleep(0.2)


def open_picker(app):
    main = e2e.window(app, "PannorixV1.6")
    e2e.press(e2e.find(main, name="常用工具"))
    e2e.press(e2e.find(main, name="屏幕取色"))
    return e2e.window(app, "屏幕取色器")


def eyedropper_over_the_window(picker):
    x, y, w, h = TARGET_AT
    drag(centre(e2e.find(picker, name="取色_光标")), [(x + 20, y + 20), (x + w // 2, y + h // 2)])
    for box, expected in NOTATIONS.items():
        text = e2e.text_of(e2e.find(picker, name=box))
        e2e.check(text == expected, "%s shows %r, not %r" % (box, text, expected))
    e2e.press(e2e.find(picker, description="按钮5"))
    e2e.wait_until(lambda: e2e.clipboard() == "#3399FF", what="the HTML text on the clipboard")
    e2e.screenshot("picker-eyedropper")


def magnifier_over_the_window(picker):
    x, y, w, h = TARGET_AT
    drag(centre(e2e.find(picker, name="取色_放大镜")), [(x + 40, y + 40), (x + w // 2, y + h // 2)])
    view = e2e.find(picker, name="取色_放大")
    cx, cy = centre(view)
    e2e.screenshot("picker-magnifier")
    for dx, dy in ((0, 0), (-100, -100), (100, 100)):
        pixel = screen_pixel(cx + dx, cy + dy)
        e2e.check(pixel == TARGET, "the view shows %r at %+d,%+d" % (pixel, dx, dy))


def palette_swatch(picker):
    palette = e2e.find(picker, name="色块")
    box = palette.queryComponent().getExtents(0)
#Column 1, row 9 of the palette : #FF9900.
    point = (box.x + 6 + 17 + 8, box.y + 7 + 17 * 9 + 8)
    drag(point, [point])
    html = e2e.text_of(e2e.find(picker, name="取色_HTML"))
    e2e.check(html == "#FF9900", "the palette swatch gave %r" % html)


def main():
    server = e2e.LoopbackServer()
    program = e2e.start_program(server)
    target = None
    try:
        app = e2e.application("Pannorix")
        box = e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.press(e2e.find(box, role=e2e.pyatspi.ROLE_PUSH_BUTTON))
        picker = open_picker(app)
        e2e.screenshot("picker-opened")
        target = show_colour_window()
        eyedropper_over_the_window(picker)
        magnifier_over_the_window(picker)
        palette_swatch(picker)
    finally:
        if target is not None:
            target.terminate()
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
