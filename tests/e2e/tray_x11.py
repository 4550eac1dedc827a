"""What a window manager would do to the program's windows, for a desktop where none
runs: minimise and close them the way a window manager asks a program to, and read
where they stand."""

import ctypes
import ctypes.util
import re
import subprocess


class X11:
    """What a window manager would tell the program; no window manager runs here."""

    def __init__(self):
        lib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                        ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_void_p, ctypes.c_int]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                   ctypes.c_long, ctypes.c_void_p]
        lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib = lib
        self.display = lib.XOpenDisplay(None)

    def atom(self, name):
        return self.lib.XInternAtom(self.display, name.encode(), 0)

    def minimise(self, window):
        # A window manager iconifies a window by setting its WM_STATE to IconicState.
        wm_state = self.atom("WM_STATE")
        data = (ctypes.c_long * 2)(3, 0)
        self.lib.XChangeProperty(self.display, window, wm_state, wm_state, 32, 0, data, 2)
        self.lib.XFlush(self.display)

    def close(self, window):
        # The title bar's close button: a WM_DELETE_WINDOW message to the window.
        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        event = ClientMessage(33, 0, 1, self.display, window, self.atom("WM_PROTOCOLS"), 32,
                              (ctypes.c_long * 5)(self.atom("WM_DELETE_WINDOW"), 0, 0, 0, 0))
        padded = ctypes.create_string_buffer(bytes(event), 192)
        self.lib.XSendEvent(self.display, window, 0, 0, padded)
        self.lib.XFlush(self.display)


def window_info(window):
    """Whether the window is on screen, its top-left corner and its size."""
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True,
                          text=True).stdout

    def number(label):
        return int(re.search(label + r":\s+(-?\d+)", info).group(1))

    corner = (number("Absolute upper-left X"), number("Absolute upper-left Y"))
    return "IsViewable" in info, corner, (number("Width"), number("Height"))
