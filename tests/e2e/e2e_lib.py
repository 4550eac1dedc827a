"""Helpers for driving the real program as a person would: start it, find its
controls through the accessibility bus, press them, move the pointer, read the
clipboard, take screenshots, and serve web pages on the loopback interface."""

import http.server
import os
import subprocess
import threading
import time

import pyatspi

ARTIFACTS = os.environ.get("E2E_ARTIFACTS", "/tmp")
PANNORIX = os.environ.get("PANNORIX_BIN", "pannorix")


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        screenshot("failure")
        raise Failure(message)


class LoopbackServer:
    """An HTTP server on 127.0.0.1 with a free port; pages are set by path."""

    def __init__(self):
        self.pages = {}  # path -> (status, content type, body bytes)
        self.requests = []
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.requests.append(self.path)
                path = self.path.split("?", 1)[0]
                status, content_type, body = owner.pages.get(
                    path, (404, "text/plain", b"not found"))
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    @property
    def base(self):
        return "http://127.0.0.1:%d" % self.httpd.server_address[1]

    def serve(self, path, body, status=200, content_type="text/html; charset=utf-8"):
        if isinstance(body, str):
            body = body.encode("utf-8")
        self.pages[path] = (status, content_type, body)

    def stop(self):
        self.httpd.shutdown()


def start_program(server=None, extra_env=None, version_page="<p>Pannorix 1.6</p>"):
    """Starts the program with every web address pointed at the loopback server."""
    env = dict(os.environ)
    if server is not None:
        server.serve("/version", version_page)
        env.update({
            "PANNORIX_VERSION_URL": server.base + "/version",
            "PANNORIX_DOWNLOAD_URL": server.base + "/download",
            "PANNORIX_COUNTER_URL": server.base + "/counter",
            "PANNORIX_STATUS_SERVICE_BASE": server.base,
            "PANNORIX_MESSENGER_WEB_BASE": server.base + "/webww",
            "PANNORIX_TRANSLATE_URL": server.base + "/translate",
        })
    env.update(extra_env or {})
    log = open(os.path.join(ARTIFACTS, "pannorix.log"), "a")
    return subprocess.Popen([PANNORIX], env=env, stdout=log, stderr=log)


def wait_until(predicate, timeout=10.0, interval=0.05, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    screenshot("timeout")
    raise Failure("timed out waiting for " + what)


def application(name="pannorix", timeout=15.0):
    def lookup():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None
    return wait_until(lookup, timeout, 0.1, "application " + name)


def form_name(node):
    """The control's form name: the first word of its accessible description."""
    return (node.description or "").split(" ", 1)[0]


def descendants(node):
    """Every control below node. The tree may change while it is walked (a window opens,
    a page builds its controls): a child that is gone by the time it is asked for is
    passed over, and the caller's wait tries again."""
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            child = None
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_all(root, name=None, role=None, description=None):
    """Controls by accessible name, role and form name (`description`)."""
    def matches(node):
        try:
            return ((name is None or node.name == name)
                    and (role is None or node.getRole() == role)
                    and (description is None or form_name(node) == description))
        except Exception:
            return False
    return [node for node in descendants(root) if matches(node)]


def find(root, name=None, role=None, description=None, timeout=10.0, showing=True):
    """The first control with that accessible name, role and form name; waits for it."""
    def lookup():
        for node in find_all(root, name, role, description):
            if not showing or node.getState().contains(pyatspi.STATE_SHOWING):
                return node
        return None
    return wait_until(lookup, timeout, 0.1, "control %r" % (name or description))


def press(node):
    """Runs the control's first action (Press / Click), as an assistive tool would."""
    action = node.queryAction()
    action.doAction(0)


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def window(app, title, timeout=10.0):
    """A top-level window of the program with that title."""
    def lookup():
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == title:
                return child
        return None
    return wait_until(lookup, timeout, 0.1, "window %r" % title)


def dialog_with_text(app, text, timeout=10.0):
    """A message box showing that text; returns the message box node."""
    def lookup():
        for node in find_all(app, name=text):
            parent = node.parent
            while parent is not None and parent.getRole() not in (
                    pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME):
                parent = parent.parent
            if parent is not None:
                return parent
        return None
    return wait_until(lookup, timeout, 0.1, "message box %r" % text)


def open_preview(app):
    """Answers the start-up version box and opens the HTML preview from the tools page."""
    box = dialog_with_text(app, "当前为最新版本.")
    press(find_all(box, role=pyatspi.ROLE_PUSH_BUTTON)[0])
    press(find(app, name="常用工具", role=pyatspi.ROLE_PAGE_TAB))
    press(find(app, name="HTML预览", role=pyatspi.ROLE_PUSH_BUTTON))
    return window(app, "HTML预览", timeout=30)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True,
                          capture_output=True, text=True).stdout.strip()


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                            capture_output=True, timeout=5)
    return result.stdout.decode("utf-8", "replace")


def screenshot(name):
    path = os.path.join(ARTIFACTS, name + ".png")
    # A Wayland desktop lets only its own tools read the screen.
    shot = ["grim", path] if os.environ.get("WAYLAND_DISPLAY") else ["import", "-window", "root",
                                                                      path]
    subprocess.run(shot, check=False, capture_output=True)
    return path


def finish(process, timeout=10.0):
    """Ends the program if it is still running; returns its exit status."""
    if process.poll() is None:
        process.terminate()
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait()
