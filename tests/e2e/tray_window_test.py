"""Minimising hides the main window behind a tray icon; a double-click on the icon
brings it back centred; the tray menu's "退出" and closing the main window end the
program with status 0, also while another window of it is open."""

import re
import subprocess
import time

import pyatspi

import e2e_lib as e2e
from tray_x11 import X11, window_info

SCREEN = (1280, 1024)
MAIN_SIZE = (760, 512)


def tray_icon_centre():
    """The centre of the program's icon in the tray host, or None while there is none."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True,
                          text=True).stdout
    for line in tree.splitlines():
        if "pannorix" not in line.lower() or "PannorixV1.6" in line:
            continue
        match = re.search(r"(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)", line)
        if match:
            width, height, left, top = map(int, match.groups())
            if width <= 64 and height <= 64 and top > SCREEN[1] - 64:
                return left + width // 2, top + height // 2
    return None


def settled_tray_icon():
    """The icon's centre once the tray host has stopped moving it into place."""
    def settled():
        first = tray_icon_centre()
        time.sleep(0.3)
        return first if first is not None and tray_icon_centre() == first else None
    return e2e.wait_until(settled, what="the tray icon in its place")


def start_to_main_window(server):
    program = e2e.start_program(server)
    app = e2e.application("Pannorix")
    box = e2e.dialog_with_text(app, "当前为最新版本.")
    e2e.press(e2e.find_all(box, role=pyatspi.ROLE_PUSH_BUTTON)[0])
    e2e.window(app, "PannorixV1.6")
    window = int(e2e.xdotool("search", "--name", "^PannorixV1.6$").split()[0])
    e2e.wait_until(lambda: window_info(window)[0], what="the main window on screen")
    return program, app, window


def minimise_to_tray(x11, window):
    x11.minimise(window)
    e2e.wait_until(lambda: not window_info(window)[0], what="the main window hidden")
    return settled_tray_icon()


def back_by_double_click(server, x11):
    program, app, window = start_to_main_window(server)
    try:
        icon = minimise_to_tray(x11, window)
        e2e.screenshot("tray-minimised")
        e2e.xdotool("mousemove", *icon)
        e2e.xdotool("click", 1)
        e2e.check(not window_info(window)[0], "a single click must not bring the window back")
        e2e.xdotool("click", "--repeat", 2, "--delay", 60, 1)
        e2e.wait_until(lambda: window_info(window)[0], what="the main window back")
        expected = ((SCREEN[0] - MAIN_SIZE[0]) // 2, (SCREEN[1] - MAIN_SIZE[1]) // 2)
        e2e.wait_until(lambda: window_info(window)[1] == expected,
                       what="the window centred at %r, not %r" % (expected,
                                                                 window_info(window)[1]))
        e2e.wait_until(lambda: tray_icon_centre() is None, what="the tray icon removed")
        e2e.screenshot("tray-restored-centred")
    finally:
        e2e.finish(program)


def exit_from_the_tray_menu(server, x11):
    program, app, window = start_to_main_window(server)
    try:
        icon = minimise_to_tray(x11, window)
        e2e.xdotool("mousemove", *icon)
        e2e.xdotool("click", 3)
        menu = e2e.wait_until(lambda: e2e.xdotool("search", "--onlyvisible", "--name",
                                                  "^托盘菜单$"), what="the tray menu")
        e2e.screenshot("tray-menu")
        # The menu is not on the accessibility bus: its second item is clicked.
        _, (left, top), (width, height) = window_info(menu.split()[0])
        e2e.xdotool("mousemove", left + width // 3, top + height * 3 // 4, "click", 1)
        e2e.check(program.wait(10) == 0, "退出 must end the program with status 0")
    finally:
        e2e.finish(program)


def close_with_a_sub_window_open(server, x11):
    program, app, window = start_to_main_window(server)
    try:
        e2e.press(e2e.find(app, name="常用CSS代码生成", role=pyatspi.ROLE_PAGE_TAB))
        e2e.press(e2e.find(app, name="删除所有分类代码", role=pyatspi.ROLE_PUSH_BUTTON))
        e2e.wait_until(lambda: app.childCount > 1,
                       what="a second window")
        x11.close(window)
        e2e.check(program.wait(10) == 0, "closing must end the program with status 0")
    finally:
        e2e.finish(program)


def main():
    server = e2e.LoopbackServer()
    x11 = X11()
    try:
        back_by_double_click(server, x11)
        exit_from_the_tray_menu(server, x11)
        close_with_a_sub_window_open(server, x11)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
