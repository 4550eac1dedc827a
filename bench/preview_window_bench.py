#!/usr/bin/env python3
"""How long the HTML preview window takes to open the first time (the web-engine library
and the engine are loaded then) and later, and how much memory the program uses in all
its processes before and after. Prints figures; never fails a test run.

Usage: bench/preview_window_bench.py [PANNORIX_BIN] [ROUNDS]
Runs on a private Xvfb display; the program's web addresses point at a closed port so
no network is used."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from tray_x11 import X11  # noqa: E402

MAIN_TITLE = "^PannorixV1.6$"
PREVIEW_TITLE = "^HTML预览$"


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True,
                          text=True).stdout.split()


def wait_for_window(title, timeout=60.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--name", title)
        if found:
            return int(found[0])
        time.sleep(0.005)
    raise RuntimeError("no window " + title)


def process_tree(root):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    ppid = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(ppid, []).append(int(entry))
            except OSError:
                pass
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def memory_mib(root):
    """(resident, proportional) memory of every process of the program, in MiB."""
    rss = pss = 0
    for pid in process_tree(root):
        try:
            with open("/proc/%d/smaps_rollup" % pid) as rollup:
                for line in rollup:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            pass
    return rss / 1024, pss / 1024


def open_preview(main_window):
    """Presses "HTML预览" on the tools page; returns seconds until its window is mapped."""
    # The tab "常用工具", sixth on the strip, as it is drawn with this machine's fonts.
    xdotool("mousemove", "--window", main_window, 582, 11, "click", 1)
    time.sleep(0.3)
    # "HTML预览" on the tools page: 120,40 from the tab control, 80x32.
    xdotool("mousemove", "--window", main_window, 160, 56)
    start = time.monotonic()
    xdotool("click", 1)
    window = wait_for_window(PREVIEW_TITLE)
    return time.monotonic() - start, window


def settle(seconds=3.0):
    time.sleep(seconds)


def one_round(program_path, x11):
    env = dict(os.environ, PANNORIX_VERSION_URL="http://127.0.0.1:9/version",
               PANNORIX_COUNTER_URL="http://127.0.0.1:9/counter")
    program = subprocess.Popen([program_path], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        main_window = wait_for_window(MAIN_TITLE)
        settle()
        before = memory_mib(program.pid)
        first, window = open_preview(main_window)
        settle()
        after_first = memory_mib(program.pid)
        x11.close(window)
        while xdotool("search", "--onlyvisible", "--name", PREVIEW_TITLE):
            time.sleep(0.05)
        later, window = open_preview(main_window)
        settle()
        after_later = memory_mib(program.pid)
        return {"first_ms": first * 1000, "later_ms": later * 1000,
                "rss_before": before[0], "pss_before": before[1],
                "rss_after_first": after_first[0], "pss_after_first": after_first[1],
                "rss_after_later": after_later[0], "pss_after_later": after_later[1]}
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build",
                                                                   "pannorix")
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with tempfile.TemporaryDirectory() as scratch:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        os.environ["DISPLAY"] = ":" + os.read(read_end, 16).decode().strip()
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ.update(XDG_RUNTIME_DIR=runtime, HOME=scratch,
                          XDG_CACHE_HOME=os.path.join(scratch, "cache"))
        try:
            x11 = X11()
            results = [one_round(program, x11) for _ in range(rounds)]
        finally:
            xvfb.terminate()
    print("preview window, %d rounds (median; min-max)" % rounds)
    for key, unit in [("first_ms", "ms"), ("later_ms", "ms"), ("rss_before", "MiB"),
                      ("rss_after_first", "MiB"), ("rss_after_later", "MiB"),
                      ("pss_before", "MiB"), ("pss_after_first", "MiB"),
                      ("pss_after_later", "MiB")]:
        values = [r[key] for r in results]
        print("  %-16s %8.1f %s  (%.1f-%.1f)" % (key, statistics.median(values), unit,
                                                 min(values), max(values)))


if __name__ == "__main__":
    main()
