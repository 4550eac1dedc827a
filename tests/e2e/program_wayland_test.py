"""The program as a native Wayland client inside a private headless sway desktop: the main
window maps with its title and size; every window the pages open comes up at its size and
goes again on Esc or on the compositor's close, leaving the main window; a generator's
copy puts its exact bytes on the Wayland clipboard; the HTML preview shows its page; the
desktop's own way of putting a window away loses nothing; and minimising from the title
bar, with no tray host and with one, leaves the window with the compositor instead of
hiding it behind a tray icon. Placement is the compositor's: no place is checked.

Skips (status 77) when the Wayland session tool is not beside the repository."""

import os
import select
import subprocess
import sys

import pyatspi

import e2e_lib as e2e
from wayland_lib import (grim_pixel, grim_shot, inside_session, keys, run_in_session,
                         space_on, sway_windows, swaymsg, wait_for_window, window_titles,
                         with_program)
from wayland_pointer import VirtualPointer

HERE = os.path.dirname(os.path.abspath(__file__))

MAIN = "PannorixV1.6"
MAIN_SIZE = (760, 512)
# Page, button, the window it opens, its fixed size, and how the user closes it.
OPENERS = [
    ("常用CSS代码生成", "固定背景代码", "固定背景代码生成", (769, 508), "Esc"),
    ("常用CSS代码生成", "删除所有分类代码", "删除所有分类", (373, 144), "close"),
    ("JS特效模板生成", "全屏轮播模块(C店)", "全屏轮播模块生成", (413, 628), "Esc"),
    ("JS特效模板生成", "全屏海报(通用)", "全屏海报代码生成", (374, 380), "close"),
    ("JS特效模板生成", "倒计时模块", "倒计时模块生成", (412, 381), "Esc"),
    ("美工经验教程", "解决PS切片白条", "解决ps切片有白条", (380, 196), "close"),
    ("常用工具", "屏幕取色", "屏幕取色器", (620, 401), "Esc"),
    ("常用工具", "在线翻译", "百度翻译", (1030, 398), "close"),
]
SCREEN = (1280, 1024)
# Qt draws its own title bar where the compositor leaves decorations to the window (GNOME;
# sway when told "border csd"); its minimise button, from the right edge and the top.
MINIMISE_BUTTON = (-63, 14)
LOG = os.path.join(e2e.ARTIFACTS, "pannorix.log")
PAGE_COLOUR = (0xFF, 0x80, 0x00)
PREVIEWED_PAGE = ('<html><body style="margin:0;background:#FF8000">'
                  '<p style="font-size:40px">预览 ¥199</p></body></html>')
# Places in the preview window: inside the browser (8,8 976x440), and the code box below it.
IN_THE_BROWSER = [(40, 300), (900, 400), (500, 100)]
BELOW_THE_BROWSER = (500, 560)


def press_on_page(app, page, button):
    main = e2e.window(app, MAIN)
    e2e.press(e2e.find(main, name=page, role=pyatspi.ROLE_PAGE_TAB))
    e2e.press(e2e.find(main, name=button, role=pyatspi.ROLE_PUSH_BUTTON))


def close_by_compositor(title):
    """What the title bar's close button does: the compositor asks the window to close."""
    swaymsg("[title=\"^%s$\"]" % title, "kill")


def size_on_desktop(title):
    return next(rect[2:] for name, rect, _ in sway_windows() if name == title)


def main_window_maps(app, _server):
    # Once the version box has gone, the main window alone.
    e2e.wait_until(lambda: window_titles() == [MAIN],
                   what="the main window alone on the desktop, not %r" % window_titles())
    e2e.check(size_on_desktop(MAIN) == MAIN_SIZE,
              "the main window is %r on the desktop" % (size_on_desktop(MAIN),))


def windows_open_and_close(app, _server):
    for page, button, title, size, closing in OPENERS:
        press_on_page(app, page, button)
        wait_for_window(title, timeout=30)
        e2e.window(app, title)
        # Fixed-size windows float at their size: the compositor does not tile them.
        e2e.check(size_on_desktop(title) == size,
                  "%r is %r on the desktop" % (title, size_on_desktop(title)))
        if closing == "Esc":
            keys("Escape")
        else:
            close_by_compositor(title)
        wait_for_window(title, shown=False)
        e2e.check(MAIN in window_titles(), "the main window went with %r" % title)
    grim_shot("wayland-after-windows")


def copy_puts_exact_bytes(app, _server):
    """The navigation CSS of the page's starting colours, CR LF line ends and all."""
    main = e2e.window(app, MAIN)
    e2e.press(e2e.find(main, name="导航CSS代码生成", role=pyatspi.ROLE_PAGE_TAB))
    e2e.press(e2e.find(main, name="CSS生成", role=pyatspi.ROLE_PUSH_BUTTON))
    e2e.wait_until(lambda: e2e.text_of(e2e.find(main, description="编辑框1")), what="the CSS")
    # From the keyboard: the compositor lets only a client with the input focus set the
    # clipboard.
    space_on(main, name="一键复制")
    notice = e2e.dialog_with_text(app, "复制成功,ctrl+v粘贴即可.")
    keys("Return")
    e2e.wait_until(lambda: not e2e.find_all(notice, name="复制成功,ctrl+v粘贴即可."),
                   what="the notice closed")
    expected = subprocess.run([os.environ["PANNORIX_GEN"], "nav"], check=True,
                              capture_output=True).stdout
    e2e.check(expected.count(b"\r\n") == 25, "pannorix-gen nav: %r" % expected[:80])
    e2e.wait_until(lambda: wayland_clipboard() == expected,
                   what="the CSS on the Wayland clipboard, not %r" % wayland_clipboard())


def wayland_clipboard():
    result = subprocess.run(["wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8"],
                            capture_output=True, timeout=5)
    return result.stdout if result.returncode == 0 else None


def preview_shows_its_page(app, _server):
    press_on_page(app, "常用工具", "HTML预览")
    preview = e2e.window(app, "HTML预览", timeout=30)
    wait_for_window("HTML预览")
    e2e.set_text(e2e.find(preview, description="编辑框1"), PREVIEWED_PAGE)
    e2e.press(e2e.find(preview, name="预览", role=pyatspi.ROLE_PUSH_BUTTON))
    left, top = next(rect[:2] for name, rect, _ in sway_windows() if name == "HTML预览")
    e2e.wait_until(lambda: all(grim_pixel(left + x, top + y) == PAGE_COLOUR
                               for x, y in IN_THE_BROWSER),
                   timeout=30, what="the previewed page in the browser")
    grim_shot("wayland-preview")
    below = grim_pixel(left + BELOW_THE_BROWSER[0], top + BELOW_THE_BROWSER[1])
    e2e.check(below != PAGE_COLOUR, "the page spills out of the browser: %r" % (below,))
    keys("Escape")
    wait_for_window("HTML预览", shown=False)


def put_away_and_back(app, _server):
    """sway cannot minimise (nor can any client ask it to), and its session has no tray
    host: its scratchpad puts a window away without telling it, and brings it back."""
    swaymsg("[title=\"^%s$\"]" % MAIN, "move", "scratchpad")
    e2e.wait_until(lambda: MAIN not in window_titles(put_away_too=False),
                   what="the main window put away")
    swaymsg("[title=\"^%s$\"]" % MAIN, "scratchpad", "show")
    e2e.wait_until(lambda: MAIN in window_titles(put_away_too=False),
                   what="the main window back")
    # Still answering: a page and its window.
    press_on_page(app, "美工经验教程", "解决PS切片白条")
    wait_for_window("解决ps切片有白条")
    keys("Escape")
    wait_for_window("解决ps切片有白条", shown=False)


def minimising_keeps_the_window(host):
    """Whatever the tray: the compositor keeps the window (sway has no minimised state, and
    no Wayland compositor tells a window it was minimised), so the program never hides it
    behind a tray icon, and with no tray host there would be no way back."""
    def run(app, _server):
        log_start = os.path.getsize(LOG)
        wait_for_window(MAIN)
        x, y, width, _ = next(rect for name, rect, _ in sway_windows() if name == MAIN)
        pointer = VirtualPointer(*SCREEN)
        try:
            pointer.click(x + width + MINIMISE_BUTTON[0], y + MINIMISE_BUTTON[1])
        finally:
            pointer.close()
        e2e.wait_until(lambda: "set_minimized()" in log_since(log_start),
                       what="the title bar's minimise asked of the compositor")
        grim_shot("wayland-minimised" + ("-tray-host" if host else ""))
        # Still answering, and so past the minimise: a page and its window.
        press_on_page(app, "美工经验教程", "解决PS切片白条")
        wait_for_window("解决ps切片有白条")
        keys("Escape")
        wait_for_window("解决ps切片有白条", shown=False)
        e2e.check(MAIN in window_titles(), "the main window was hidden on minimising")
        if host and select.select([host.stdout], [], [], 0)[0]:
            e2e.check(False, "a tray icon was set: %r" % host.stdout.readline())
    return run


def log_since(start):
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(start)
        return log.read()


def with_tray_host(run):
    host = subprocess.Popen([sys.executable, os.path.join(HERE, "sni_tray_host.py")],
                            stdout=subprocess.PIPE, text=True)
    try:
        e2e.check(host.stdout.readline().strip() == "watching", "the tray host did not start")
        run(host)
    finally:
        host.terminate()
        host.wait()


def all_of_it(app, server):
    server.serve("/translate", "<html><body>translate</body></html>")
    for step in (main_window_maps, windows_open_and_close, copy_puts_exact_bytes,
                 preview_shows_its_page, put_away_and_back):
        step(app, server)


def main():
    if inside_session():
        with_program(all_of_it)
        # The client's protocol log shows the minimise request.
        swaymsg("for_window", "[title=\"^%s$\"]" % MAIN, "border", "csd")
        protocol_log = {"WAYLAND_DEBUG": "client"}
        with_program(minimising_keeps_the_window(None), protocol_log)
        with_tray_host(lambda host: with_program(minimising_keeps_the_window(host),
                                                 protocol_log))
        return 0
    return run_in_session(__file__, "wayland-program")


if __name__ == "__main__":
    sys.exit(main())
