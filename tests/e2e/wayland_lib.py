"""Helpers for driving the real program as a native Wayland client inside a private
headless sway desktop (../../../shared/tools/wayland_session.sh): run a test script in
the session, read the compositor's window tree, type keys, take screenshots."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import e2e_lib as e2e

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION_TOOL = os.path.normpath(os.path.join(HERE, "..", "..", "..", "shared", "tools",
                                             "wayland_session.sh"))
SKIPPED = 77


def inside_session():
    return bool(os.environ.get("WAYLAND_DISPLAY"))


def run_in_session(script, artifacts_name):
    """Runs `script` inside the Wayland session; its status, or SKIPPED without the tool.

    The session runs the test as an unprivileged user, who may not reach the build tree (a
    clone in a private home): the program and these scripts run from a copy anyone can
    read, and the session writes its files in a folder of its own there."""
    if not os.path.exists(SESSION_TOOL):
        print("skipped: no Wayland session tool at " + SESSION_TOOL)
        return SKIPPED
    scratch = tempfile.mkdtemp(prefix="pannorix-wayland-")
    try:
        os.chmod(scratch, 0o755)
        scripts = shutil.copytree(HERE, os.path.join(scratch, "e2e"),
                                  ignore=shutil.ignore_patterns("__pycache__"))
        program = shutil.copy2(e2e.PANNORIX, os.path.join(scratch, "pannorix"))
        # The web-engine library is loaded from beside the program.
        web = os.path.join(os.path.dirname(e2e.PANNORIX), "libpannorix_web.so")
        if os.path.exists(web):
            shutil.copy2(web, scratch)
        # The tool starts itself again as that user, so it too must lie where they can read.
        session_tool = shutil.copy2(SESSION_TOOL, os.path.join(scratch, "wayland_session.sh"))
        artifacts = os.path.join(scratch, "artifacts")
        home = os.path.join(artifacts, "home")
        os.makedirs(home)
        for folder in (artifacts, home):
            os.chmod(folder, 0o777)
        env = dict(os.environ, PANNORIX_BIN=program, E2E_ARTIFACTS=artifacts,
                   WL_TIMEOUT="150", WL_LOGDIR=os.path.join(artifacts, "wayland"),
                   XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache")
        gen = os.environ.get("PANNORIX_GEN")
        if gen:
            env["PANNORIX_GEN"] = shutil.copy2(gen, os.path.join(scratch, "pannorix-gen"))
        copy = os.path.join(scripts, os.path.basename(script))
        return subprocess.run([session_tool, sys.executable, copy], env=env).returncode
    finally:
        if os.environ.get("E2E_ARTIFACTS"):
            shutil.copytree(os.path.join(scratch, "artifacts"),
                            os.path.join(os.environ["E2E_ARTIFACTS"], artifacts_name),
                            dirs_exist_ok=True, ignore_dangling_symlinks=True)
        shutil.rmtree(scratch, ignore_errors=True)


def swaymsg(*args):
    return subprocess.run(["swaymsg", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def keys(*names, shift=False):
    pressed = [arg for name in names for arg in ("-k", name)]
    if shift:
        pressed = ["-M", "shift", *pressed, "-m", "shift"]
    # Every wtype brings a keymap of its own: keys sent before the program has taken it in
    # are lost, hence the pause before the first one.
    subprocess.run(["wtype", "-s", "250", "-d", "5", *pressed], check=True)
    time.sleep(0.2)


def space_on(window, name=None, description=None):
    """Gives a control the keyboard focus, as Tab would, and presses Space on it."""
    action = e2e.find(window, name=name, description=description).queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("SetFocus"))
    time.sleep(0.2)
    keys("space")


def sway_windows(put_away_too=True):
    """Every window of the desktop: (name, content rectangle, full-screen). Windows put
    away in sway's scratchpad count only when `put_away_too`."""
    found = []

    def walk(node):
        if not put_away_too and node.get("name") == "__i3_scratch":
            return
        if node.get("type") in ("con", "floating_con") and node.get("pid"):
            r, w = node["rect"], node["window_rect"]
            found.append((node.get("name"), (r["x"] + w["x"], r["y"] + w["y"], w["width"],
                                             w["height"]), node.get("fullscreen_mode", 0)))
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            walk(child)
    walk(json.loads(swaymsg("-t", "get_tree")))
    return found


def window_titles(put_away_too=True):
    return [name for name, _, _ in sway_windows(put_away_too)]


def wait_for_window(title, shown=True, timeout=15):
    """Waits until the compositor has (or no longer has) a window with that title."""
    return e2e.wait_until(lambda: (title in window_titles()) == shown, timeout=timeout,
                          what="%r %s the desktop" % (title, "on" if shown else "gone from"))


def grim_pixel(x, y):
    path = os.path.join(e2e.ARTIFACTS, "pixel.ppm")
    subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d 1x1" % (x, y), path], check=True)
    with open(path, "rb") as f:
        data = f.read()
    return tuple(data[-3:])


def grim_shot(name):
    path = os.path.join(e2e.ARTIFACTS, name + ".png")
    subprocess.run(["grim", path], check=False)
    return path


def with_program(run, extra_env=None):
    """Starts the program, answers its version box and hands the application to `run`."""
    server = e2e.LoopbackServer()
    program = e2e.start_program(server, extra_env)
    try:
        app = e2e.application("Pannorix")
        box = e2e.dialog_with_text(app, "当前为最新版本.")
        e2e.press(e2e.find(box, role=e2e.pyatspi.ROLE_PUSH_BUTTON))
        run(app, server)
    finally:
        e2e.finish(program)
        server.stop()
