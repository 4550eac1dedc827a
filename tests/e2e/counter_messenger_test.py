"""The real program against loopback pages: the user count appears on the first page
soon after the update answer, and the messenger page's online check shows its result."""

import time

import pyatspi

import e2e_lib as e2e

COUNTER_LABEL = "<LABEL style=\"COLOR: yellow\" id=zxrsts>%s</LABEL>"


def counter_page(count):
    divs = ["<div>%d</div>" % n for n in range(1, 41)]
    divs[24] = "<div>" + COUNTER_LABEL % count + "</div>"
    # The page asks to be fetched again after a second, not the default minute.
    return ('<html><head><meta http-equiv="refresh" content="1"></head><body>%s</body></html>'
            % "".join(divs))


def answer_update_box(app):
    box = e2e.dialog_with_text(app, "当前为最新版本.")
    for button in e2e.find_all(box, role=pyatspi.ROLE_PUSH_BUTTON):
        if button.name.replace("&", "").startswith(("确定", "OK")):
            e2e.press(button)
            return time.monotonic()
    raise e2e.Failure("the update box has no OK button")


def user_count_shown_after_update_answer(app, main, server):
    count = e2e.find(main, description="透明标签29")
    e2e.check(count.name == "", "the count is empty before the counter starts")
    answered = answer_update_box(app)
    e2e.wait_until(lambda: count.name == "37", timeout=5, interval=0.02, what="the user count")
    elapsed = time.monotonic() - answered
    e2e.check(elapsed < 2.0, "the count took %.2f s after the update answer" % elapsed)
    e2e.screenshot("counter-user-count")

    server.serve("/counter", counter_page("41"))
    e2e.wait_until(lambda: count.name == "41", timeout=5, what="the changed count")


def online_check_shows_result(main, server):
    tabs = e2e.find_all(main, role=pyatspi.ROLE_PAGE_TAB)
    messenger_tab = [t for t in tabs if t.name == "阿里旺代码旺生成"][0]
    e2e.press(messenger_tab)
    account = e2e.find(main, description="编辑框11")
    e2e.set_text(account, "旗舰店")
    server.serve("/muliuserstatus.aw", "online[0]=1;", content_type="text/plain")
    e2e.press(e2e.find(main, name="检查旺旺是否在线"))
    e2e.find(main, name="在线!", timeout=10)
    e2e.check(any(r.startswith("/muliuserstatus.aw?beginnum=0&site=cntaobao&uids="
                               "%C6%EC%BD%A2%B5%EA") for r in server.requests),
              "the status query carries the account's bytes: %r" % server.requests)
    e2e.screenshot("messenger-online")

    server.serve("/muliuserstatus.aw", "online[0]=1;\n", content_type="text/plain")
    e2e.press(e2e.find(main, name="检查旺旺是否在线"))
    e2e.find(main, name="离线!", timeout=10)


def main():
    server = e2e.LoopbackServer()
    server.serve("/counter", counter_page("37"))
    program = e2e.start_program(server)
    try:
        app = e2e.application("Pannorix")
        e2e.dialog_with_text(app, "当前为最新版本.")
        main_window = e2e.window(app, "PannorixV1.6")
        user_count_shown_after_update_answer(app, main_window, server)
        online_check_shows_result(main_window, server)
    finally:
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
