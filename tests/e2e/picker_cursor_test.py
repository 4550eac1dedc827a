"""The picker's cursors as the X server shows them, at pixel ratios 1.5 and 2: the hand
over the eyedropper and the eyedropper while it is dragged, its hotspot on the tool's
working point in device pixels, also when the pointer has left the program's windows."""

import ctypes
import time

import e2e_lib as e2e
from picker_screen_colour_test import opened_picker


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class XCursor:
    """The cursor the X server shows now, read with XFixes."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xfixes = ctypes.CDLL("libXfixes.so.3")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        self.xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        e2e.check(self.display, "no X display")

    def now(self):
        image = self.xfixes.XFixesGetCursorImage(self.display)
        shape = (image.contents.width, image.contents.height,
                 image.contents.xhot, image.contents.yhot)
        self.x11.XFree(image)
        return shape

    def wait_for(self, shape, what):
        e2e.wait_until(lambda: self.now() == shape, timeout=5, what=what)

    def close(self):
        self.x11.XCloseDisplay(self.display)


# Per scale: the hand (drawn 1.5 times as big from a ratio of 1.5 on) and the eyedropper,
# as width, height, hotspot x, hotspot y in device pixels.
EXPECTED = {
    1.5: {"hand": (48, 48, 15, 0), "eyedropper": (48, 48, 12, 33)},
    2: {"hand": (48, 48, 15, 0), "eyedropper": (64, 64, 16, 44)},
}


def run(server, scale, cursor):
    with opened_picker(server, scale) as picker:
        x, y = picker.point("取色_光标")
        e2e.xdotool("mousemove", x - 3, y - 3)
        e2e.xdotool("mousemove", x, y)
        expected = EXPECTED[scale]
        cursor.wait_for(expected["hand"], "the hand over the eyedropper at %s" % scale)
        e2e.xdotool("mousedown", 1)
        try:
            cursor.wait_for(expected["eyedropper"], "the eyedropper cursor at %s" % scale)
            # Far from every window of the program.
            e2e.xdotool("mousemove", 1270, 1010)
            time.sleep(0.3)
            e2e.check(cursor.now() == expected["eyedropper"],
                      "outside the windows the cursor is %r" % (cursor.now(),))
        finally:
            e2e.xdotool("mouseup", 1)


def main():
    server = e2e.LoopbackServer()
    cursor = XCursor()
    try:
        for scale in (1.5, 2):
            run(server, scale, cursor)
    finally:
        cursor.close()
        server.stop()


if __name__ == "__main__":
    main()
