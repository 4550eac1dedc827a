"""pannorix-gen as scripts use it: the real binary, its output bytes in UTF-8 and in
GBK, the prompt with status 1, usage errors with status 2, a failed write with status 3,
and the GNU conventions that scripts and help2man rely on."""

import os
import re
import subprocess

GEN = os.environ["PANNORIX_GEN"]
COMMANDS = ["nav", "remove-categories", "background", "slice-fix", "carousel", "poster",
            "countdown"]


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def gen(*arguments):
    result = subprocess.run([GEN, *arguments], capture_output=True, timeout=10)
    return result.returncode, result.stdout, result.stderr


def outputs_are_exact():
    status, css, _ = gen("nav")
    check(status == 0 and len(css) == 1308 and css.count(b"\r\n") == 25, "nav: %r" % css[:80])
    check(css.endswith(b".menu-list .menu{margin:0;padding:0px px;}\r\n"), "nav ends %r" % css[-50:])

    _, css, _ = gen("nav", "--c3", "#FF8005", "--c10", "16711680", "--padding", "-5")
    check(css.count(b"#ff8005") == 3, "#rrggbb colour")
    check(css.count(b"#0000ff") == 2, "decimal colour value (blue 255)")

    status, code, _ = gen("carousel", "--width", "1680", "--height", "400",
                          "--picture1", "图片①.jpg", "--link1", "http://item/1")
    check(status == 0, "carousel status %d" % status)
    check(code.count(b"\r\n") == 53 and code.endswith(b"\r\n</div>"), "carousel line ends")
    check(code.count("图片①.jpg".encode()) == 2, "picture 1 as slide and thumbnail")
    check(b"left:-840px" in code and b"width=\"120px\"" in code, "1680 numbers")

    _, gbk, _ = gen("--gbk", "carousel", "--width", "1680", "--height", "400",
                    "--picture1", "图片①.jpg", "--link1", "http://item/1")
    check(gbk.decode("gb18030") == code.decode("utf-8"), "--gbk carries the same text")
    check("图片①.jpg".encode("gbk") in gbk, "GBK bytes of the input")

    _, poster, _ = gen("--gbk", "poster", "--shop", "cshop", "--width", "1440",
                       "--height", "500", "--picture", "#2", "--link", "#1")
    check(len(poster) == 388 and poster.endswith(b"</div>\n"), "C-shop 1440 poster: %d" % len(poster))
    check("全屏海报".encode("gbk") in poster, "poster alt text in GBK")

    _, countdown, _ = gen("countdown", "--end-time", "2024-01-01 00:00:00")
    check(countdown.count(b"\n") == 22 and not countdown.endswith(b"\n"), "countdown lines")

    _, preset, _ = gen("slice-fix")
    check(preset == b'<img style="display:block;" ', "slice-fix %r" % preset)
    _, background, _ = gen("background", "--address", "a b.jpg")
    check(background.startswith(b"body{background-image:url(a b.jpg);"), "background")
    # Private-use characters have GB18030 codes too: nothing becomes "?".
    rare = "\ue818\ue78d\U00020087"
    status, background, _ = gen("background", "--address", rare)
    check(status == 0 and ("url(%s);" % rare).encode() in background,
          "private-use address: %r" % background[:60])
    _, gbk, _ = gen("--gbk", "background", "--address", rare)
    check(b"url(\xfe\x53\x84\x31\x82\x36\x95\x32\x90\x31)" in gbk,
          "GB18030 codes: %r" % gbk[:60])


def prompts_end_with_status_one():
    for arguments, prompt in [
        (["carousel", "--height", "400"], "请选择轮播宽度或输入高度"),
        (["carousel", "--width", "1920"], "请选择轮播宽度或输入高度"),
        (["poster", "--width", "1920", "--height", "500"], "请选择店铺类型及全屏海报宽度,高度!"),
        # Placeholders inside the values multiply: refused above the cap, not 4 GB later.
        (["poster", "--shop", "tmall", "--width", "1920", "--height", "#1" * 1000,
          "--link", "#2" * 1000, "--picture", "P" * 4000],
         "生成的代码超过16MB,请缩短图片或链接地址!"),
    ]:
        status, out, err = gen(*arguments)
        check(status == 1 and out == b"", "%r: status %d" % (arguments, status))
        check(err == (prompt + "\n").encode(), "%r: %r" % (arguments, err))


def usage_errors_end_with_status_two():
    for arguments, named in [
        (["carousel", "--width", "1000", "--height", "400"], b"1000"),
        (["poster", "--shop", "jd"], b"jd"),
        (["nav", "--c1", "#12345"], b"--c1"),
        (["nav", "--c19", "0"], b"--c19"),
        (["nav", "--c2", "16777216"], b"--c2"),
        (["carousel", "--picture6", "x"], b"--picture6"),
        (["banner"], b"banner"),
        (["background", "--address", b"\xff"], b"UTF-8"),
    ]:
        status, out, err = gen(*arguments)
        check(status == 2 and out == b"", "%r: status %d" % (arguments, status))
        check(named in err, "%r: %r" % (arguments, err))


def every_command_has_help():
    for command in COMMANDS:
        status, out, _ = gen(command, "--help")
        check(status == 0 and out.startswith(b"Usage: pannorix-gen " + command.encode()),
              "%s --help: %r" % (command, out[:60]))


def follows_gnu_conventions():
    _, spaced, _ = gen("carousel", "--width", "1440", "--height", "400", "--link1", "-1")
    status, joined, _ = gen("carousel", "--width=1440", "--height=400", "--link1=-1")
    check(status == 0 and joined == spaced, "--option=value is --option value")

    status, out, err = gen("background", "--address", "--help")
    check(status == 2 and out == b"", "a value that looks like an option: %d" % status)
    check(err.endswith(b"Try 'pannorix-gen background --help'.\n"), "try line %r" % err)
    status, out, _ = gen("background", "--address=--help")
    check(status == 0 and out.startswith(b"body{background-image:url(--help);"), "--address=")

    status, out, _ = gen("colour", "--", "1", "2", "3")
    check(status == 0 and out.startswith(b"decimal\t197121\n"), "-- ends the options")
    check(gen("colour", "-h") == gen("colour", "--help"), "-h is --help")

    status, out, _ = gen("-h")
    for command in COMMANDS:
        check(re.search(b"\n  " + command.encode() + b" +[a-z<]", out), "%s listed" % command)
    status, out, _ = gen("--version")
    check(status == 0 and out.startswith(b"pannorix-gen (Pannorix) 1.6\n"), "version %r" % out)


def write_errors_end_with_status_three():
    with open("/dev/full", "wb") as full:
        result = subprocess.run([GEN, "colour", "1", "2", "3"], stdout=full,
                                stderr=subprocess.PIPE, timeout=10)
    check(result.returncode == 3, "status %d on a full device" % result.returncode)
    check(b"write error" in result.stderr, "message %r" % result.stderr)


def main():
    outputs_are_exact()
    prompts_end_with_status_one()
    usage_errors_end_with_status_two()
    every_command_has_help()
    follows_gnu_conventions()
    write_errors_end_with_status_three()


if __name__ == "__main__":
    main()
