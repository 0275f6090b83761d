"""Headless Chromium for the site's tests, driven through chromedriver (WebDriver over HTTP):
the browser as a phone (touch, a screen's size and pixel ratio), the site's server, and the
game's own answers (its dump, where its buttons are)."""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import time
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
WAIT_SECONDS = 90  # a limit for a hung page, never a measure: every wait polls a condition
PHONE = {"width": 540, "height": 960, "pixelRatio": 1}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, condition, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"gave up waiting for {what}")


class Server:
    """serve.py on a free port, with its options (see there)."""

    def __init__(self, site, *options):
        self.process = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), site, "0",
                                         *options], stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


class ChromeDriver:
    def __init__(self):
        for tool in ("chromium", "chromedriver"):
            if not shutil.which(tool):
                sys.exit(f"{tool} is not on PATH: install chromium and chromium-driver")
        self.port = free_port()
        self.process = subprocess.Popen(["chromedriver", f"--port={self.port}"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("chromedriver", self._answers)

    def _answers(self):
        try:
            return Browser(self.port).call("GET", "/status") is not None
        except (OSError, RuntimeError):
            return False

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    """One browser session. `screen` is the phone's {width, height, pixelRatio} in CSS pixels;
    `prefs` are Chromium's profile preferences (content settings, say)."""

    def __init__(self, port):
        self.base = f"http://127.0.0.1:{port}"
        self.session = None

    def call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"{method} {path}: {error.read().decode(errors='replace')}") from None

    def open(self, profile, screen=None, prefs=None):
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync",
                "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root with its sandbox
        metrics = dict(screen or PHONE, touch=True)
        options = {"binary": shutil.which("chromium"), "args": args,
                   "mobileEmulation": {"deviceMetrics": metrics}}
        if prefs:
            options["prefs"] = prefs
        value = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options,
            "goog:loggingPrefs": {"browser": "ALL"}}}})
        self.session = value["sessionId"]

    def close(self):
        if self.session:
            try:
                self.call("DELETE", f"/session/{self.session}")
            finally:
                self.session = None

    def cdp(self, command, params=None):
        """A DevTools command through chromedriver (for what WebDriver has no verb)."""
        return self.call("POST", f"/session/{self.session}/goog/cdp/execute",
                         {"cmd": command, "params": params or {}})

    def go(self, url):
        self.call("POST", f"/session/{self.session}/url", {"url": url})

    def script(self, source, *args):
        return self.call("POST", f"/session/{self.session}/execute/sync",
                         {"script": source, "args": list(args)})

    def console(self):
        """The page's console messages since the last call."""
        return self.call("POST", f"/session/{self.session}/se/log", {"type": "browser"}) or []

    def new_tab(self):
        handle = self.call("POST", f"/session/{self.session}/window/new", {"type": "tab"})["handle"]
        self.switch_to(handle)
        return handle

    def tab(self):
        return self.call("GET", f"/session/{self.session}/window")

    def switch_to(self, handle):
        self.call("POST", f"/session/{self.session}/window", {"handle": handle})

    def close_tab(self):
        return self.call("DELETE", f"/session/{self.session}/window")

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.call("GET", f"/session/{self.session}/screenshot")))

    def tap(self, x, y):
        self.call("POST", f"/session/{self.session}/actions", {"actions": [{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": [{"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pause", "duration": 80},
                        {"type": "pointerUp", "button": 0}]}]})


# The game's answers through the page (app/web_page.cpp).

def dump(browser):
    text = browser.script("return window.Module && Module.gameStarted ? "
                          "Module.ccall('brindlemoor_dump', 'string', [], []) : null")
    return json.loads(text) if text else None


def locate(browser, name):
    """The centre of the named button in CSS pixels, when a tap there reaches it."""
    packed = browser.script("return window.Module && Module.gameStarted ? "
                            "Module.ccall('brindlemoor_locate', 'number', ['string'], "
                            "[arguments[0]]) : -1", name)
    return None if packed is None or packed < 0 else (packed // 65536, packed % 65536)


CRAFT_BUTTON = "InteractCraftItem"
# What stands before the battle on a first start, each answered as a player would: the
# advertisement at the start (closed once its count has run out), the advertising question.
IN_THE_WAY = ("InteractCloseAd", "UserAnswerNo")


def craft_button(browser):
    """The craft button once the battle shows, tapping away what stands before it."""
    at = reach(browser, CRAFT_BUTTON)
    if at:
        return at
    for name in IN_THE_WAY:
        button = locate(browser, name)
        if button:
            browser.tap(*button)
            break
    return None


def reach(browser, name):
    """Where the named button is once a tap there reaches it, tapping away the tutorial's
    bubbles (each takes the press that lands on it once it has been up its half second)."""
    at = locate(browser, name)
    if at:
        return at
    state = dump(browser)
    if state and state["tutorial"]["message"] is not None:
        time.sleep(0.6)
        browser.tap(*browser.script("return [innerWidth / 2, innerHeight / 2]"))
    return None


def boxes(state):
    return sum(len(tab.get("boxes", [])) for tab in state["inventory"]["tabs"].values())


def craft(browser, count):
    """Crafts `count` boxes as a new player does, once the charges are there: a tutorial bubble
    takes the press that lands on it (anywhere, once it has been up its half second), so it is
    tapped away first; otherwise one tap on the craft button at a time, as a finger does.
    Answers the boxes there are afterwards."""
    at = wait_for("the battle's craft button", lambda: craft_button(browser))
    wait_for(f"{count} craft charges", lambda: dump(browser)["craft"]["charges"] >= count)
    before = boxes(dump(browser))

    def step():
        state = dump(browser)
        if boxes(state) - before >= count:
            return boxes(state)
        if state["tutorial"]["message"] is not None:
            time.sleep(0.6)
            browser.tap(*at)
        else:
            browser.tap(*at)
            time.sleep(0.3)
        return None

    made = wait_for(f"{count} new boxes", step)
    if made != before + count:
        raise AssertionError(f"{count} boxes were asked for, {made - before} made")
    return made
