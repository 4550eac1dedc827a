#!/usr/bin/env python3
"""How long the HTML preview window takes to open the first time (the web-engine library
and the engine are loaded then) and later, and how much memory the program uses in all
its processes before and after. Prints figures; never fails a test run.

Usage: bench/preview_window_bench.py [--floor FLOOR_BIN] [PANNORIX_BIN] [ROUNDS]
Each round opens the preview in the program, then the web view of the floor: the
smallest program that opens a web view on demand (bench/floors/web_view_floor.cpp,
bench/web_view_floor beside the program by default). The medians are printed as ratios
to the floor's, the figures the preview's goal is stated in.
Runs on a private Xvfb display; the program's web addresses point at a closed port so
no network is used."""

import argparse
import collections
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from tray_x11 import X11  # noqa: E402

# A program under measurement: its windows' titles, and how to point at the control that
# opens its web view, from its main window.
Subject = collections.namedtuple("Subject", "name program main_title view_title aim")
# How long a window is given to settle before its memory is read.
SETTLE_SECONDS = 3.0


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


def aim_at_preview_button(main_window):
    # The tab "常用工具", sixth on the strip, as it is drawn with this machine's fonts.
    xdotool("mousemove", "--window", main_window, 582, 11, "click", 1)
    time.sleep(0.3)
    # "HTML预览" on the tools page: 120,40 from the tab control, 80x32.
    xdotool("mousemove", "--window", main_window, 160, 56)


def aim_at_floor_button(main_window):
    # The floor's window is its button, 320x200.
    xdotool("mousemove", "--window", main_window, 160, 100)


def open_view(subject, main_window):
    """Clicks the control that opens the web view and watches it settle. Returns seconds
    until the window that stays was mapped (now and then the first one mapped is destroyed
    and made anew as the engine starts drawing), that window, and whether it was made
    anew."""
    subject.aim(main_window)
    start = time.monotonic()
    xdotool("click", 1)
    mapped = {}  # each window shown, with the seconds from the click to its mapping
    shown = []
    while not shown or time.monotonic() < start + SETTLE_SECONDS:
        if time.monotonic() > start + 60:
            raise RuntimeError("no window " + subject.view_title)
        shown = [int(w) for w in xdotool("search", "--onlyvisible", "--name",
                                         subject.view_title)]
        for window in shown:
            mapped.setdefault(window, time.monotonic() - start)
        time.sleep(0.01)
    return mapped[shown[0]], shown[0], len(mapped) > 1


def settle():
    time.sleep(SETTLE_SECONDS)


def one_round(subject, x11):
    env = dict(os.environ, PANNORIX_VERSION_URL="http://127.0.0.1:9/version",
               PANNORIX_COUNTER_URL="http://127.0.0.1:9/counter")
    program = subprocess.Popen([subject.program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        main_window = wait_for_window(subject.main_title)
        settle()
        before = memory_mib(program.pid)
        first, window, remade = open_view(subject, main_window)
        after_first = memory_mib(program.pid)
        x11.close(window)
        while xdotool("search", "--onlyvisible", "--name", subject.view_title):
            time.sleep(0.05)
        later = open_view(subject, main_window)[0]
        after_later = memory_mib(program.pid)
        return {"first_ms": first * 1000, "later_ms": later * 1000,
                "rss_before": before[0], "pss_before": before[1],
                "rss_after_first": after_first[0], "pss_after_first": after_first[1],
                "rss_after_later": after_later[0], "pss_after_later": after_later[1],
                "remade": remade}
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()


def interleaved_rounds(subjects, rounds):
    """Each subject's results, measured in turn within every round on one private display,
    so that a change of load on the machine touches them alike."""
    results = {subject.name: [] for subject in subjects}
    with tempfile.TemporaryDirectory() as scratch:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                                pass_fds=[write_end],
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        os.environ["DISPLAY"] = ":" + os.read(read_end, 16).decode().strip()
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ.update(XDG_RUNTIME_DIR=runtime, HOME=scratch,
                          XDG_CACHE_HOME=os.path.join(scratch, "cache"))
        try:
            x11 = X11()
            for _ in range(rounds):
                for subject in subjects:
                    results[subject.name].append(one_round(subject, x11))
        finally:
            xvfb.terminate()
    return results


def print_figures(title, results):
    print("%s, %d rounds (median; min-max)" % (title, len(results)))
    for key, unit in [("first_ms", "ms"), ("later_ms", "ms"), ("rss_before", "MiB"),
                      ("rss_after_first", "MiB"), ("rss_after_later", "MiB"),
                      ("pss_before", "MiB"), ("pss_after_first", "MiB"),
                      ("pss_after_later", "MiB")]:
        values = [r[key] for r in results]
        print("  %-16s %8.1f %s  (%.1f-%.1f)" % (key, statistics.median(values), unit,
                                                 min(values), max(values)))
    remade = sum(r["remade"] for r in results)
    if remade:
        print("  # in %d rounds the window first mapped was made anew; first_ms is to the "
              "one that stayed" % remade)


def print_ratio(name, results, floor_results):
    """One line of medians as ratios to the floor's: the openings, and the memory of all
    processes once the web view is open."""
    fields = []
    for key, label, unit, decimals in [("first_ms", "first", "ms", 0),
                                       ("later_ms", "later", "ms", 0),
                                       ("rss_after_first", "rss", "MiB", 1),
                                       ("pss_after_first", "pss", "MiB", 1)]:
        ours = statistics.median(r[key] for r in results)
        floor = statistics.median(r[key] for r in floor_results)
        fields.append("%s=%.2fx (%.*f/%.*f %s)" % (label, ours / floor, decimals, ours,
                                                    decimals, floor, unit))
    print("ratio name=%s %s" % (name, " ".join(fields)))


def load_average():
    with open("/proc/loadavg") as load:
        return " ".join(load.read().split()[:3])


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("program", nargs="?",
                           default=os.path.join(HERE, "..", "build", "pannorix"))
    arguments.add_argument("rounds", nargs="?", type=int, default=3)
    arguments.add_argument("--floor", help="the floor program (default: "
                           "bench/web_view_floor beside the program)")
    options = arguments.parse_args()
    floor = options.floor or os.path.join(os.path.dirname(os.path.abspath(options.program)),
                                          "bench", "web_view_floor")
    subjects = [Subject("preview", options.program, "^PannorixV1.6$", "^HTML预览$",
                        aim_at_preview_button)]
    if os.access(floor, os.X_OK):
        subjects.append(Subject("web-view-floor", floor, "^WebViewFloor$",
                                "^WebViewFloorView$", aim_at_floor_button))
    else:
        print("# no floor program at %s (build target web_view_floor): no ratios" % floor,
              file=sys.stderr)
    print("# load before: %s" % load_average())
    results = interleaved_rounds(subjects, options.rounds)
    print("# load after: %s" % load_average())
    print_figures("preview window", results["preview"])
    if len(subjects) > 1:
        print_figures("web view floor", results["web-view-floor"])
        print_ratio("preview", results["preview"], results["web-view-floor"])


if __name__ == "__main__":
    main()
