#!/usr/bin/env python3
"""The site in headless Chromium as on a phone: touch at 540 x 960, the battle shows, taps on the
craft button make three boxes (the tutorial's bubbles tapped away first, as a new player does:
a bubble takes the press that lands on it), the page is installable, and the boxes are still there
after the browser is closed and opened again on the same profile with the server gone (the
service worker starts it offline). Drives Chromium through chromedriver (WebDriver over HTTP).

usage: browser_test.py SITE_FOLDER [--first-frame-file FILE]
Exits 0 when every check passes; prints what failed otherwise.
"""
import argparse
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
CRAFT_BUTTON = "InteractCraftItem"
# What stands before the battle on a first start, each answered as a player would: the
# advertisement at the start (closed once its count has run out), the advertising question.
IN_THE_WAY = ("InteractCloseAd", "UserAnswerNo")
WAIT_SECONDS = 90  # a limit for a hung page, never a measure: every wait polls a condition


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriver:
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

    def open(self, profile):
        args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses to start as root with its sandbox
        options = {"binary": shutil.which("chromium"), "args": args,
                   "mobileEmulation": {"deviceMetrics": {"width": 540, "height": 960,
                                                         "pixelRatio": 1, "touch": True}}}
        value = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options}}})
        self.session = value["sessionId"]

    def close(self):
        if self.session:
            self.call("DELETE", f"/session/{self.session}")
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

    def tap(self, x, y):
        self.call("POST", f"/session/{self.session}/actions", {"actions": [{
            "type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"},
            "actions": [{"type": "pointerMove", "duration": 0, "x": x, "y": y},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pause", "duration": 80},
                        {"type": "pointerUp", "button": 0}]}]})


def wait_for(what, condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"gave up waiting for {what}")


def dump(driver):
    text = driver.script("return window.Module && Module.gameStarted ? "
                         "Module.ccall('brindlemoor_dump', 'string', [], []) : null")
    return json.loads(text) if text else None


def locate(driver, name):
    packed = driver.script("return window.Module && Module.gameStarted ? "
                           "Module.ccall('brindlemoor_locate', 'number', ['string'], "
                           "[arguments[0]]) : -1", name)
    return None if packed is None or packed < 0 else (packed // 65536, packed % 65536)


def craft_button(driver):
    """The craft button once the battle shows, tapping away what stands before it."""
    at = locate(driver, CRAFT_BUTTON)
    if at:
        return at
    for name in IN_THE_WAY:
        button = locate(driver, name)
        if button:
            driver.tap(*button)
            break
    return None


def boxes(state):
    return sum(len(tab.get("boxes", [])) for tab in state["inventory"]["tabs"].values())


def tap_craft(driver, at, before):
    """One step of crafting three boxes as a new player does: a tutorial bubble takes the press
    that lands on it (anywhere, once it has been up its half second), so it is tapped away first;
    otherwise one tap on the craft button. Answers the boxes made once there are three."""
    state = dump(driver)
    made = boxes(state) - before
    if made >= 3:
        return made
    if state["tutorial"]["message"] is not None:
        time.sleep(0.6)
        driver.tap(*at)
    else:
        driver.tap(*at)
        time.sleep(0.3)  # one tap at a time, as a finger does
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--first-frame-file")
    options = parser.parse_args()
    for tool in ("chromium", "chromedriver"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is not on PATH: install chromium and chromium-driver")

    work = tempfile.mkdtemp(prefix="brindlemoor-browser-")
    processes = []
    driver = None
    try:
        server = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), options.site, "0"],
                                  stdout=subprocess.PIPE, text=True)
        processes.append(server)
        url = server.stdout.readline().strip()
        port = free_port()
        processes.append(subprocess.Popen(["chromedriver", f"--port={port}"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        driver = WebDriver(port)
        wait_for("chromedriver", lambda: _answers(driver))
        profile = os.path.join(work, "profile")

        driver.open(profile)
        driver.go(url)
        at = wait_for("the battle's craft button", lambda: craft_button(driver))
        first_frame = driver.script("return window.brindlemoorFirstFrameMs || null")
        # A new game fills its craft charges over time; three taps want three of them.
        wait_for("three craft charges", lambda: dump(driver)["craft"]["charges"] >= 3)
        before = boxes(dump(driver))
        crafted = wait_for("three new boxes", lambda: tap_craft(driver, at, before))
        if crafted != 3:
            raise AssertionError(f"three boxes were asked for, {crafted} made")
        # What the page does when the tab goes away: the pause save, then the copy to storage.
        driver.script("window.dispatchEvent(new Event('pagehide'))")
        wait_for("the save in the browser's storage", lambda: driver.script(
            "return !Module.dataFolderPersisting()"))
        wait_for("the service worker in control", lambda: driver.script(
            "return navigator.serviceWorker.controller !== null"))
        # A phone may offer to install the page only when the browser finds nothing missing
        # (manifest, icons, a service worker that answers fetches).
        problems = driver.cdp("Page.getInstallabilityErrors").get("installabilityErrors", [])
        if problems:
            raise AssertionError(f"the page cannot be installed: {problems}")
        driver.close()

        # Reopened without a network: the service worker starts it from its cache.
        server.terminate()
        server.wait()
        driver.open(profile)
        driver.go(url)
        wait_for("the battle after the restart, offline", lambda: craft_button(driver))
        kept = boxes(dump(driver))
        if kept != crafted:
            raise AssertionError(f"{crafted} boxes before closing the browser, {kept} after")
        print(f"browser: battle shown, taps made 3 boxes, {kept} kept across an offline restart, installable; "
              f"first frame at {first_frame:.0f} ms")
        if options.first_frame_file:
            with open(options.first_frame_file, "w") as out:
                out.write(f"{first_frame:.0f}\n")
    except AssertionError as failure:
        print(f"browser test failed: {failure}", file=sys.stderr)
        if driver and driver.session:
            shot = os.path.join(os.path.dirname(os.path.abspath(options.site)), "browser_failure.png")
            with open(shot, "wb") as out:
                out.write(base64.b64decode(driver.call("GET", f"/session/{driver.session}/screenshot")))
            print(f"the page as it was: {shot}", file=sys.stderr)
        return 1
    finally:
        if driver:
            try:
                driver.close()
            except Exception:
                pass
        for process in processes:
            process.terminate()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


def _answers(driver):
    try:
        return driver.call("GET", "/status") is not None
    except (OSError, RuntimeError):
        return False


if __name__ == "__main__":
    sys.exit(main())
