"""The program starts against a loopback version page, shows the update answer, is
answered through the accessibility bus, and then shows its eight pages."""

import pyatspi

import e2e_lib as e2e

PAGES = ["导航CSS代码生成", "阿里旺代码旺生成", "常用CSS代码生成", "JS特效模板生成",
         "美工经验教程", "常用工具", "常用网址", "软件详情"]


def answer(app, text, button_names):
    box = e2e.dialog_with_text(app, text)
    buttons = e2e.find_all(box, role=pyatspi.ROLE_PUSH_BUTTON)
    for button in buttons:
        # Translated captions carry their mnemonic, e.g. "否(N)".
        if any(button.name.replace("&", "").startswith(n) for n in button_names):
            e2e.press(button)
            return
    raise e2e.Failure("no button %r among %r" % (button_names, [b.name for b in buttons]))


def current_version_then_pages(server):
    program = e2e.start_program(server, version_page="<script src='app-1.6.js'></script>")
    try:
        app = e2e.application("Pannorix")
        e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.screenshot("startup-update-answer")
        answer(app, "当前为最新版本.", ["确定", "OK"])
        main = e2e.window(app, "PannorixV1.6")
        tabs = e2e.wait_until(
            lambda: [t.name for t in e2e.find_all(main, role=pyatspi.ROLE_PAGE_TAB)],
            what="the page tabs")
        e2e.check(tabs == PAGES, "pages are %r" % tabs)
        e2e.screenshot("startup-main-window")
    finally:
        e2e.finish(program)


def newer_version_declined(server):
    server.requests.clear()
    program = e2e.start_program(server, version_page="<p>Pannorix 1.7</p>")
    try:
        app = e2e.application("Pannorix")
        answer(app, "有新版本,是否跳转更新地址!", ["否", "No"])
        e2e.window(app, "PannorixV1.6")
        e2e.check(not any(r.startswith("/download") for r in server.requests),
                  "No must not open the download page")
    finally:
        e2e.finish(program)


def main():
    server = e2e.LoopbackServer()
    try:
        current_version_then_pages(server)
        newer_version_declined(server)
    finally:
        server.stop()


if __name__ == "__main__":
    main()
