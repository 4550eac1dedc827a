"""A designer makes a carousel: opens the window from the effects page, is prompted
while the width is missing, fills in width, height and addresses, generates, copies,
and finds on the clipboard exactly what pannorix-gen makes of the same input."""

import os
import subprocess

import pyatspi

import e2e_lib as e2e

GEN = os.environ["PANNORIX_GEN"]
HEIGHT = "420"
ADDRESSES = {  # box name -> text typed, and the pannorix-gen option for it
    "编辑框2": ("http://img.example/左.png", "left-arrow"),
    "编辑框3": ("http://img.example/right.png", "right-arrow"),
    "编辑框4": ("http://img.example/shadow 650.png", "shadow"),
    "编辑框5": ("http://img.example/1.jpg", "picture1"),
    "编辑框6": ("http://shop.example/item?id=1&a=b", "link1"),
    "编辑框9": ("http://img.example/3.jpg", "picture3"),
    "编辑框14": ("http://shop.example/item?id=5", "link5"),
}


def close_message(app, text):
    box = e2e.dialog_with_text(app, text)
    buttons = e2e.find_all(box, role=pyatspi.ROLE_PUSH_BUTTON)
    e2e.check(len(buttons) == 1, "one button on %r" % text)
    e2e.press(buttons[0])
    e2e.wait_until(lambda: not e2e.find_all(app, name=text), what="%r to close" % text)


def edit(window, name):
    return e2e.find(window, description=name, role=pyatspi.ROLE_TEXT)


def expected_code():
    arguments = [GEN, "carousel", "--width", "1680", "--height", HEIGHT]
    for text, option in ADDRESSES.values():
        arguments += ["--" + option, text]
    return subprocess.run(arguments, check=True, capture_output=True).stdout.decode("utf-8")


def main():
    server = e2e.LoopbackServer()
    program = e2e.start_program(server)
    try:
        app = e2e.application("Pannorix")
        close_message(app, "当前为最新版本.")
        main_window = e2e.window(app, "PannorixV1.6")
        e2e.press(e2e.find(main_window, name="JS特效模板生成", role=pyatspi.ROLE_PAGE_TAB))
        e2e.press(e2e.find(main_window, name="全屏轮播模块(C店)"))
        carousel = e2e.window(app, "全屏轮播模块生成")

        e2e.set_text(edit(carousel, "编辑框1"), HEIGHT)
        e2e.press(e2e.find(carousel, name="代码生成"))
        e2e.screenshot("carousel-prompt")
        close_message(app, "请选择轮播宽度或输入高度")
        e2e.check(e2e.text_of(edit(carousel, "编辑框15")) == "", "output left alone")

        e2e.press(e2e.find(carousel, name="轮播图宽度1680"))
        for name, (text, _) in ADDRESSES.items():
            e2e.set_text(edit(carousel, name), text)
        e2e.press(e2e.find(carousel, name="代码生成"))
        e2e.wait_until(lambda: e2e.text_of(edit(carousel, "编辑框15")), what="the code")
        e2e.screenshot("carousel-generated")

        e2e.press(e2e.find(carousel, name="一键复制"))
        e2e.dialog_with_text(app, "复制成功,ctrl+v粘贴即可.")
        close_message(app, "复制成功,ctrl+v粘贴即可.")
        expected = expected_code()
        copied = e2e.wait_until(lambda: e2e.clipboard() == expected and expected,
                                what="the code on the clipboard")
        e2e.check(copied.count("\r\n") == 53, "copied with its CR LF line ends")
    finally:
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
