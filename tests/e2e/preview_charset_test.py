"""The HTML preview shows every character as typed, whatever charset the code declares:
a script in each previewed page reports what the engine decoded on the page's console,
which the engine writes to the program's log when its "js" messages are switched on."""

import os
import urllib.parse

import pyatspi

import e2e_lib as e2e

# Chinese, the yuan and euro signs, an emoji, a character outside the BMP and one that
# GB18030 writes in four bytes.
CONTENTS = ["编辑框内容", "¥199.00", "€", "😀", "𠀀", "\u00b7\u20ac\u3000\u0080"]
DECLARATIONS = [None, "gbk", "gb2312", "gb18030", "utf-8"]


def page(declaration):
    meta = '<meta charset="%s">' % declaration if declaration else ""
    items = "".join('<p class="c">%s</p>' % text for text in CONTENTS)
    return """<html><head>%s</head><body>%s<script>
var found = [];
var cells = document.getElementsByClassName("c");
for (var i = 0; i < cells.length; i++) found.push(encodeURIComponent(cells[i].textContent));
console.log("decl=%s&" + found.map(function (f) { return "t=" + f; }).join("&"));
</script></body></html>""" % (meta, items, declaration or "none")


LOG = os.path.join(e2e.ARTIFACTS, "pannorix.log")


def reports(log_start, declaration):
    found = []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        log.seek(log_start)
        for line in log:
            if not line.startswith("js: decl="):
                continue
            fields = urllib.parse.parse_qs(line[len("js: "):].strip())
            if fields.get("decl") == [declaration or "none"]:
                found.append(fields.get("t", []))
    return found


def main():
    server = e2e.LoopbackServer()
    log_start = os.path.getsize(LOG) if os.path.exists(LOG) else 0
    program = e2e.start_program(server, extra_env={"QT_LOGGING_RULES": "js.info=true"})
    try:
        app = e2e.application("Pannorix")
        preview = e2e.open_preview(app)
        code_box = e2e.find(preview, description="编辑框1")
        show = e2e.find(preview, name="预览", role=pyatspi.ROLE_PUSH_BUTTON)

        for declaration in DECLARATIONS:
            e2e.set_text(code_box, page(declaration))
            e2e.press(show)
            decoded = e2e.wait_until(lambda: reports(log_start, declaration), timeout=30,
                                     what="the page's report for %s" % declaration)[0]
            for typed, shown in zip(CONTENTS, decoded):
                e2e.check(shown == typed, "declared %s: %r shows as %r" % (declaration, typed, shown))
            e2e.check(len(decoded) == len(CONTENTS), "every paragraph reported")
    finally:
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
