"""The HTML preview shows a pasted countdown block: the window opens the web engine on
first use, the code box empties when clicked, the pasted code is written to the
private preview file as UTF-8 with a byte-order mark and the browser renders it, Chinese included."""

import os
import subprocess
import time

import pyatspi

import e2e_lib as e2e
from tray_x11 import X11

BLOCK_RED = "#e4393c"
COUNTDOWN_BLOCK = """<div style="width:750px;height:120px;background:RED;color:#fff;
font:bold 28px sans-serif;text-align:center;padding-top:24px">
<p style="margin:0">距活动结束还有</p>
<p style="margin:8px 0 0" id="clock"><span id="d">0</span>天<span id="h">0</span>时
<span id="m">0</span>分<span id="s">0</span>秒</p></div>
<script>
var end = new Date(2099, 11, 31, 23, 59, 59).getTime();
function tick() {
  var left = Math.max(0, Math.floor((end - Date.now()) / 1000));
  document.getElementById("d").innerHTML = Math.floor(left / 86400);
  document.getElementById("h").innerHTML = Math.floor(left % 86400 / 3600);
  document.getElementById("m").innerHTML = Math.floor(left % 3600 / 60);
  document.getElementById("s").innerHTML = left % 60;
}
tick(); setInterval(tick, 1000);
</script>""".replace("RED", BLOCK_RED)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2, box


def share_of_colour(png, box, colour):
    """The share of the box's pixels that have the colour."""
    area = "%dx%d+%d+%d" % (box.width, box.height, box.x, box.y)
    out = subprocess.run(
        ["convert", png, "-crop", area, "+repage", "-fuzz", "4%", "-fill", "black",
         "+opaque", colour, "-fill", "white", "-opaque", colour, "-format", "%[fx:mean]",
         "info:"], capture_output=True, text=True, check=True).stdout
    return float(out)


def main():
    server = e2e.LoopbackServer()
    program = e2e.start_program(server)
    try:
        app = e2e.application("Pannorix")
        preview = e2e.open_preview(app)

        code_box = e2e.find(preview, description="编辑框1")
        e2e.check(e2e.text_of(code_box) == "/代码请粘贴至此/", "the hint is shown at first")
        subprocess.Popen(["xclip", "-selection", "clipboard"], stdin=subprocess.PIPE
                         ).communicate(COUNTDOWN_BLOCK.encode("utf-8"))
        x, y, _ = centre(code_box)
        e2e.xdotool("mousemove", x, y, "click", 1)
        e2e.wait_until(lambda: e2e.text_of(code_box) == "", what="the code box emptied")
        e2e.xdotool("key", "ctrl+v")
        e2e.wait_until(lambda: "距活动结束还有" in e2e.text_of(code_box), what="pasted code")
        e2e.press(e2e.find(preview, name="预览", role=pyatspi.ROLE_PUSH_BUTTON))

        preview_file = os.path.join(os.environ["XDG_CACHE_HOME"], "Pannorix", "private",
                                    "cs.html")
        e2e.wait_until(lambda: os.path.exists(preview_file), what="the preview file")
        with open(preview_file, "rb") as written:
            e2e.check(written.read() == b"\xef\xbb\xbf" + e2e.text_of(code_box).encode("utf-8"),
                      "the preview file holds the code as UTF-8 behind a byte-order mark")
        e2e.check(os.stat(os.path.dirname(preview_file)).st_mode & 0o777 == 0o700,
                  "the preview directory is private")

        browser = e2e.find(preview, description="超文本浏览框1", showing=False)
        _, _, area = centre(browser)

        def rendered():
            shot = e2e.screenshot("preview-countdown")
            return share_of_colour(shot, area, BLOCK_RED) > 0.1
        e2e.wait_until(rendered, timeout=30, interval=0.5, what="the countdown block drawn")
        time.sleep(1.5)  # a tick of the countdown's own clock
        e2e.screenshot("preview-countdown")

        # Closing the main window ends the program cleanly with the engine running.
        main_window = int(e2e.xdotool("search", "--name", "^PannorixV1.6$").split()[0])
        X11().close(main_window)
        e2e.check(program.wait(15) == 0, "closing must end the program with status 0")
    finally:
        e2e.finish(program)
        server.stop()


if __name__ == "__main__":
    main()
