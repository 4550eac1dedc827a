"""The screen colour picker as a native Wayland client: inside a private sway desktop
with the real screenshot portal, the desktop is painted a known colour, the eyedropper
and the magnifier pick from the still of it, Esc leaves the picker as it was, and
without a portal the user is told what to install. The headless desktop has no pointer
device, so the picks are driven from the keyboard (wtype), as a user may drive them.

Skips (status 77) when the Wayland session tool is not beside the repository."""

import os
import subprocess
import sys
import tempfile
import time

import e2e_lib as e2e
from wayland_lib import (grim_pixel, grim_shot, keys, run_in_session, space_on, sway_windows,
                         swaymsg, with_program)

DESKTOP = (0x33, 0x99, 0xFF)
DESKTOP_NOTATIONS = {
    "取色_10进制": "16750899", "取色_16进制": "FF9933", "取色_RGB": "51,153,255",
    "取色_HSL": "210,100,60", "取色_HTML": "#3399FF", "取色_VB": "&hFF9933&",
    "取色_C": "0xFF9933", "取色_Delphi": "$FF9933",
}
# From the middle of the screen, where keys start, down past the floating windows that
# stand in the middle: the desktop.
STEPS_DOWN = 30


def still_shown():
    return any(full for _, _, full in sway_windows())


class Picker:
    def __init__(self, app):
        main = e2e.window(app, "PannorixV1.6")
        e2e.press(e2e.find(main, name="常用工具"))
        e2e.press(e2e.find(main, name="屏幕取色"))
        self.window = e2e.window(app, "屏幕取色器")
        self.origin = e2e.wait_until(
            lambda: next((rect[:2] for name, rect, _ in sway_windows() if name == "屏幕取色器"),
                         None), what="the picker on the desktop")

    def text(self, name):
        return e2e.text_of(e2e.find(self.window, description=name))

    def boxes(self):
        return {name: self.text(name) for name in DESKTOP_NOTATIONS}

    def start(self, tool):
        """Presses a tool from the keyboard and waits for the still."""
        space_on(self.window, description=tool)
        e2e.wait_until(still_shown, timeout=20, what="the still on the screen")
        time.sleep(0.3)

    def finished(self):
        e2e.wait_until(lambda: not still_shown(), timeout=10, what="the still to close")


def check_boxes(picker, expected, what):
    for box, text in expected.items():
        shown = picker.text(box)
        e2e.check(shown == text, "%s: %s shows %r, not %r" % (what, box, shown, text))


def escape_leaves_all_as_it_was(picker):
    before = picker.boxes()
    picker.start("取色_光标")
    # The middle of the screen is one of the program's windows: another colour.
    keys("Right")
    e2e.wait_until(lambda: picker.text("取色_HTML") != before["取色_HTML"],
                   what="the notations to follow the keys")
    keys("Escape")
    picker.finished()
    check_boxes(picker, before, "after Esc")


def eyedropper(picker):
    picker.start("取色_光标")
    keys(*["Down"] * (STEPS_DOWN - 1), shift=True)
    keys("Down", "Down", "Up", "Left", "Right")
    keys("Return")
    picker.finished()
    check_boxes(picker, DESKTOP_NOTATIONS, "the eyedropper")
    e2e.press(e2e.find(picker.window, description="按钮5"))


def magnifier(picker):
    # Factor 6 at open: a 49x52 area.
    picker.start("取色_放大镜")
    keys(*["Down"] * STEPS_DOWN, shift=True)
    keys("Return")
    picker.finished()
    # The view shows the painted desktop around the point, enlarged over all of it (the
    # region text is checked by the window's own tests: labels show no text to AT-SPI).
    ox, oy = picker.origin
    # The view repaints after the still has closed: wait for it rather than race it.
    for dx, dy in ((312 + 150, 45 + 157), (312 + 20, 45 + 20), (312 + 280, 45 + 290)):
        e2e.wait_until(lambda: grim_pixel(ox + dx, oy + dy) == DESKTOP, timeout=15,
                       what="the view to show the desktop's colour at %d,%d" % (dx, dy))


def with_portal(app, _server):
    picker = Picker(app)
    escape_leaves_all_as_it_was(picker)
    eyedropper(picker)
    magnifier(picker)
    grim_shot("picker-wayland")


def without_portal(app, _server):
    picker = Picker(app)
    before = picker.boxes()
    space_on(picker.window, description="取色_光标")
    box = e2e.wait_until(lambda: next(
        (node for node in e2e.find_all(app) if "xdg-desktop-portal" in (node.name or "")),
        None), timeout=20, what="the message naming xdg-desktop-portal")
    grim_shot("picker-wayland-no-portal")
    e2e.check(not still_shown(), "a still is shown without a portal")
    dialog = box.parent
    e2e.press(e2e.find(dialog, role=e2e.pyatspi.ROLE_PUSH_BUTTON))
    check_boxes(picker, before, "without a portal")


def private_bus_without_portal():
    """A session bus that can start the accessibility bus and nothing else."""
    services = tempfile.mkdtemp(prefix="pannorix-services.")
    os.symlink("/usr/share/dbus-1/services/org.a11y.Bus.service",
               os.path.join(services, "org.a11y.Bus.service"))
    config = os.path.join(services, "bus.conf")
    with open(config, "w") as f:
        f.write("""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=%s</listen><servicedir>%s</servicedir>
<policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
""" % (services, services))
    daemon = subprocess.Popen(["dbus-daemon", "--config-file=" + config, "--nofork",
                               "--print-address=1"], stdout=subprocess.PIPE, text=True)
    return daemon, daemon.stdout.readline().strip()


def inside_session():
    if len(sys.argv) > 1 and sys.argv[1] == "no-portal":
        with_program(without_portal)
        return
    swaymsg("output", "HEADLESS-1", "bg", "#%02X%02X%02X" % DESKTOP, "solid_color")
    with_program(with_portal)
    daemon, address = private_bus_without_portal()
    try:
        subprocess.run([sys.executable, __file__, "no-portal"], check=True,
                       env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address))
    finally:
        daemon.terminate()
        daemon.wait()


def main():
    if os.environ.get("WAYLAND_DISPLAY"):
        inside_session()
        return 0
    return run_in_session(__file__, "wayland-picker")


if __name__ == "__main__":
    sys.exit(main())
