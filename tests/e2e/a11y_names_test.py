"""What a screen reader reads: every window of the program is opened as a person would,
and each control, found by its form name, must have the name a sighted user reads for
it (its caption, or the caption of the label in front of it), the role of what it is,
and its form name as the first word of its description."""

import pyatspi

import e2e_lib as e2e

MAIN = "PannorixV1.6"
PICKER = "屏幕取色器"
TEXT, BUTTON, LINK = pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LINK
LABEL, IMAGE, RADIO = pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE, pyatspi.ROLE_RADIO_BUTTON
FEEDBACK = "http://wpa.qq.com/msgrd?v=3&uin=1796453208&site=qq&menu=yes"


class Prefix(str):
    """A name that only has to begin with this text."""


def zoom_to_ten(window):
    """Moves the zoom slider as a keyboard user would, so the factor label changes."""
    slider = e2e.find(window, description="取色_倍数", role=pyatspi.ROLE_SLIDER)
    slider.queryValue().currentValue = 20


# Window title -> (page tab, opening button, what is done in the window before reading).
OPENERS = {
    PICKER: ("常用工具", "屏幕取色", zoom_to_ten),
    "全屏轮播模块生成": ("JS特效模板生成", "全屏轮播模块(C店)", None),
    "全屏海报代码生成": ("JS特效模板生成", "全屏海报(通用)", None),
    "倒计时模块生成": ("JS特效模板生成", "倒计时模块", None),
    "固定背景代码生成": ("常用CSS代码生成", "固定背景代码", None),
    "删除所有分类": ("常用CSS代码生成", "删除所有分类代码", None),
    "解决ps切片有白条": ("美工经验教程", "解决PS切片白条", None),
    "HTML预览": ("常用工具", "HTML预览", None),
}

# (window, form name, name, role, description when more than the form name follows)
CONTROLS = [
    (MAIN, "编辑框8", "阿里旺旺用户名：", TEXT, None),  # its label on the left
    (MAIN, "编辑框11", "阿里旺旺用户名", TEXT, None),  # its label below
    (MAIN, "编辑框5", "所有分类下多余 0为删除多余", TEXT, None),  # its label on the right
    (MAIN, "编辑框2", "所有分类下拉菜单按钮", TEXT, None),  # in a frame
    (MAIN, "编辑框1", "生成的代码", TEXT, None),  # a code box has no label
    (MAIN, "颜色选择器3", "一级分类背景颜色 #000000", BUTTON, None),
    (MAIN, "颜色选择器2", "所有分类文字颜色 #000000", BUTTON, None),  # label in the frame
    (MAIN, "图片框9", "美工设计店 天猫旗舰店 · 点击进入", BUTTON,
     "图片框9 https://pannorix.tmall.com/"),
    (MAIN, "图片框15", "拾光鞋履 手工皮鞋", BUTTON, "图片框15 https://shop45531087.taobao.com/"),
    (MAIN, "超级链接框1", "设计论坛 bbs.pannorix.com", LINK,
     "超级链接框1 http://bbs.pannorix.com/?fromuid=1"),
    (MAIN, "透明标签30", "您还常用哪些工具？联系作者添加！", LINK, "透明标签30 " + FEEDBACK),
    (MAIN, "按钮17", "站酷", BUTTON, "按钮17 http://www.zcool.com.cn/"),
    (MAIN, "透明标签27", Prefix("①软件名称：Pannorix\r\n"), LABEL, None),  # set after start
    (MAIN, "单选框1", "风格一", RADIO, None),
    (MAIN, "按钮5", "屏幕取色", BUTTON, None),
    (PICKER, "取色_16进制", "16进制:", TEXT, None),
    (PICKER, "按钮2", "复制 16进制", BUTTON, None),
    (PICKER, "取色_倍数标签", "放大倍数:10", LABEL, None),  # after the slider moved
    (PICKER, "取色_光标", "取色吸管", IMAGE, None),
    (PICKER, "取色_颜色1", "保存的颜色1", IMAGE, None),
    (PICKER, "当前色", "当前颜色", IMAGE, None),
    (PICKER, "取色_保存", "← 保存当前色", BUTTON, None),
    ("全屏轮播模块生成", "编辑框1", "轮播图高度设置", TEXT, None),
    ("全屏轮播模块生成", "编辑框2", "左箭头图片", TEXT, None),
    ("全屏轮播模块生成", "按钮1", "代码生成", BUTTON, None),
    ("全屏海报代码生成", "编辑框1", "全屏海报高度：", TEXT, None),
    ("全屏海报代码生成", "编辑框4", "生成的代码", TEXT, None),
    ("全屏海报代码生成", "按钮2", "复制代码", BUTTON, None),
    ("倒计时模块生成", "编辑框2", "倒计时时间", TEXT, None),
    ("倒计时模块生成", "编辑框4", "生成的代码", TEXT, None),
    ("倒计时模块生成", "按钮1", "生成代码", BUTTON, None),
    ("固定背景代码生成", "编辑框6",
     "图片地址：                                         最佳尺寸1920*950px", TEXT, None),
    ("固定背景代码生成", "图片框1", "样式管理示意图", IMAGE, None),
    ("固定背景代码生成", "按钮5", "CSS生成", BUTTON, None),
    ("删除所有分类", "编辑框1", "生成的代码", TEXT, None),
    ("删除所有分类", "按钮2", "一键复制", BUTTON, None),
    ("解决ps切片有白条", "编辑框1", Prefix("就是给每张图片的代码"), TEXT, None),
    ("解决ps切片有白条", "按钮1", "复制代码", BUTTON, None),
    ("HTML预览", "编辑框1", "要预览的代码", TEXT, None),
    ("HTML预览", "按钮1", "预览", BUTTON, None),
]


def name_matches(name, expected):
    if isinstance(expected, Prefix):
        return (name or "").startswith(expected)
    return name == expected


def open_window(app, main, title):
    if title == MAIN:
        return main
    tab, button, step = OPENERS[title]
    e2e.press(e2e.find(main, name=tab, role=pyatspi.ROLE_PAGE_TAB))
    e2e.press(e2e.find(main, name=button, role=BUTTON))
    window = e2e.window(app, title, timeout=30)
    if step:
        step(window)
    return window


def check_window(window, title):
    e2e.check(window.getRole() == pyatspi.ROLE_FRAME,
              "%s reads as %s, not a frame" % (title, window.getRoleName()))


def check_control(window, title, form_name, name, role, description):
    node = e2e.find(window, description=form_name, showing=False)
    where = "%s of %s" % (form_name, title)
    # A label that changes tells the bus a moment later.
    e2e.wait_until(lambda: name_matches(node.name, name), timeout=5,
                   what="%s to read %r (it reads %r)" % (where, name, node.name))
    if role is not None:
        e2e.check(node.getRole() == role,
                  "%s is a %s, not a %s" % (where, node.getRoleName(), pyatspi.Role(role)))
    expected = description or form_name
    e2e.check(node.description == expected,
              "%s is described as %r, not %r" % (where, node.description, expected))
    if role in (BUTTON, LINK):
        e2e.check(node.queryAction().nActions > 0, "%s cannot be pressed" % where)


def main():
    server = e2e.LoopbackServer()
    program = e2e.start_program(server)
    try:
        app = e2e.application("Pannorix")
        box = e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.press(e2e.find(box, role=BUTTON))
        main_window = e2e.window(app, MAIN)
        windows = {}
        for title, form_name, name, role, description in CONTROLS:
            if title not in windows:
                windows[title] = open_window(app, main_window, title)
                check_window(windows[title], title)
            check_control(windows[title], title, form_name, name, role, description)
        e2e.screenshot("a11y-names")
    finally:
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
