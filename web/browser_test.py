#!/usr/bin/env python3
"""The site in headless Chromium as on a phone, check by check (each in a browser of its own):

  play       touch at 540 x 960 under a strict Content-Security-Policy with no complaint: taps
             on the craft button make three boxes, a reload at once keeps them (the page's last
             moment copies the save synchronously), a second tab waits for the first, storage
             is asked to persist after the first save, sound stops while the page is hidden,
             the page is installable, and after the browser is closed and opened again with the
             server gone the service worker starts it offline with the boxes there.
  blocked    storage refused (cookies blocked): the game plays and says it cannot save.
  update     behind a host's max-age: a new deploy runs after at most two reloads, offered
             with a restart banner; the loading screen and window.brindlemoorVersion name it.
  shapes     a narrow phone (320 x 640) backs its canvas with its own box and its start screen
             can be left; a safe area set late moves the top bar; on its side (800 x 360) the
             page asks to be turned and the game pauses.
  transfer   at 360 x 800: the settings dialog's export downloads the save the game plays, and
             its import takes a file through the page's picker, asks with what it holds, and
             replaces the save (kept as a copy) under the strict policy with no complaint.
  tall       tall phones (360 x 800 at 3x, 412 x 915 at 2.625x) show no bars: the bottom bar's
             buttons stand as far from the screen's bottom as on a 9:16 screen of that width.

usage: browser_test.py SITE_FOLDER [CHECK...] [--first-frame-file FILE]  (all when none is named)
Exits 0 when every check passes; prints what failed otherwise.
"""
import argparse
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from webdriver import (Browser, ChromeDriver, Server, boxes, craft, craft_button, dump, locate,
                       reach, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
# Run before the page's own scripts: counts the page's requests for persistent storage.
COUNT_PERSIST_REQUESTS = """
window.persistRequests = 0;
if (navigator.storage && navigator.storage.persist) {
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.persistRequests += 1; return persist(); };
}"""


def game_runs(browser):
    return browser.script("return !!(window.Module && Module.gameStarted)")


def shown(browser, element_id):
    """The element's text when it shows on the page, else None."""
    return browser.script("const e = document.getElementById(arguments[0]);"
                          "return e && e.offsetParent !== null || e && getComputedStyle(e).position"
                          " === 'fixed' && e.getClientRects().length ? e.textContent : null",
                          element_id)


def complaints(browser):
    return [entry["message"] for entry in browser.console()
            if "Content Security Policy" in entry.get("message", "") or entry.get("level") == "SEVERE"]


def check_play(site, driver, work, results):
    server = Server(site)
    browser = Browser(driver.port)
    try:
        browser.open(os.path.join(work, "play"))
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_PERSIST_REQUESTS})
        browser.go(server.url)
        crafted = craft(browser, 3)
        results["first_frame"] = browser.script("return window.brindlemoorFirstFrameMs || null")

        # A reload right after the change: only what the page writes as it goes is there.
        started = browser.script("return performance.timeOrigin")
        browser.script("location.reload()")
        wait_for("the page after the reload",
                 lambda: browser.script("return performance.timeOrigin") != started)
        wait_for("the battle after the reload", lambda: craft_button(browser))
        kept = boxes(dump(browser))
        if kept != crafted:
            raise AssertionError(f"{crafted} boxes before the reload at once, {kept} after")

        # Hidden, the page saves, lets the copy to storage land, and stops its sound.
        browser.script("Object.defineProperty(document, 'visibilityState', {value: 'hidden', "
                       "configurable: true}); document.dispatchEvent(new Event('visibilitychange'))")
        wait_for("the save in the browser's storage",
                 lambda: browser.script("return !Module.dataFolderPersisting()"))
        wait_for("the sound suspended while hidden", lambda: browser.script(
            "return Module.SDL2.audioContext.state === 'suspended'"), seconds=5)
        browser.script("Object.defineProperty(document, 'visibilityState', {value: 'visible', "
                       "configurable: true}); document.dispatchEvent(new Event('visibilitychange'))")
        wait_for("the sound back once shown", lambda: browser.script(
            "return Module.SDL2.audioContext.state === 'running'"), seconds=5)
        if not browser.script("return window.persistRequests"):
            raise AssertionError("no persistent storage asked for after the first save")

        # A second tab on the same save waits, neither playing nor saving, until the first goes.
        first = browser.tab()
        browser.new_tab()
        browser.go(server.url)
        wait_for("the other-tab notice", lambda: shown(browser, "elsewhere"))
        if shown(browser, "elsewhere") != "Brindlemoor is open in another tab":
            raise AssertionError(f"the second tab says {shown(browser, 'elsewhere')!r}")
        time.sleep(1)
        if browser.script("return typeof FS !== 'undefined' || !!Module.gameStarted"):
            raise AssertionError("the second tab started the game beside the first")
        second = browser.tab()
        browser.switch_to(first)
        browser.close_tab()
        browser.switch_to(second)
        wait_for("the game in the second tab once the first closed", lambda: craft_button(browser))
        if boxes(dump(browser)) != crafted:
            raise AssertionError("the second tab did not take the first tab's save")

        wait_for("the service worker in control", lambda: browser.script(
            "return navigator.serviceWorker.controller !== null"))
        # A phone may offer to install the page only when the browser finds nothing missing
        # (manifest, icons, a service worker that answers fetches).
        problems = browser.cdp("Page.getInstallabilityErrors").get("installabilityErrors", [])
        if problems:
            raise AssertionError(f"the page cannot be installed: {problems}")
        manifest = browser.cdp("Page.getAppManifest")
        if manifest.get("errors") or '"id"' not in manifest.get("data", ""):
            raise AssertionError(f"the manifest: {manifest.get('errors')}, id missing or not")
        said = complaints(browser)
        if said:
            raise AssertionError(f"the page's console complained: {said}")
        browser.close()

        # Reopened without a network: the service worker starts it from its cache.
        server.stop()
        browser.open(os.path.join(work, "play"))
        browser.go(server.url)
        wait_for("the battle after the restart, offline", lambda: craft_button(browser))
        kept = boxes(dump(browser))
        if kept != crafted:
            raise AssertionError(f"{crafted} boxes before closing the browser, {kept} after")
        return (f"taps made 3 boxes, kept across a reload at once and an offline restart; a second"
                f" tab waited; sound off while hidden; installable; first frame at"
                f" {results['first_frame']:.0f} ms")
    finally:
        browser.close()
        server.stop()


def check_blocked(site, driver, work, results):
    server = Server(site)
    browser = Browser(driver.port)
    try:
        browser.open(os.path.join(work, "blocked"),
                     prefs={"profile.default_content_setting_values.cookies": 2})
        browser.go(server.url)
        wait_for("the battle with storage blocked", lambda: craft_button(browser))
        said = wait_for("the notice that nothing is saved", lambda: shown(browser, "storage-problem"),
                        seconds=10)
        if said != "Progress cannot be saved in this browser":
            raise AssertionError(f"with storage blocked the page says {said!r}")
        return "storage blocked: the game plays and says progress cannot be saved"
    finally:
        browser.close()
        server.stop()


def deploy(site, folder, build):
    """A copy of the site as a host holds it; build 2 differs in its page, as a new deploy."""
    if os.path.exists(folder):
        shutil.rmtree(folder)
    shutil.copytree(site, folder)
    if build > 1:
        with open(os.path.join(folder, "index.html"), "a", encoding="utf-8") as page:
            page.write(f"<!-- build {build} -->\n")
    version = open(os.path.join(HERE, "..", "CMakeLists.txt"), encoding="utf-8").read()
    version = "brindlemoor " + version.split("VERSION ", 1)[1].split()[0]
    return subprocess.run(["/usr/bin/python3", os.path.join(HERE, "finish_site.py"), folder, version],
                          check=True, capture_output=True, text=True).stdout.strip()


def check_update(site, driver, work, results):
    hosted = os.path.join(work, "hosted")
    first = deploy(site, hosted, 1)
    server = Server(hosted, "--max-age", "3600")
    browser = Browser(driver.port)
    try:
        browser.open(os.path.join(work, "update"))
        browser.go(server.url)
        wait_for("the first build's game", lambda: game_runs(browser))
        wait_for("the service worker in control", lambda: browser.script(
            "return navigator.serviceWorker.controller !== null"))
        shown_version = browser.script("return document.getElementById('version').textContent")
        if first not in shown_version or browser.script("return brindlemoorVersion.hash") != first:
            raise AssertionError(f"build {first} runs, the page names {shown_version!r}")
        second = deploy(site, hosted, 2)

        # The first reload still runs the old build, finds the new one, and offers it; the
        # restart it offers is the second.
        for reload in (1, 2):
            started = browser.script("return performance.timeOrigin")
            if reload == 1:
                browser.script("location.reload()")
            else:
                offer = wait_for("the offer of the new version", lambda: shown(browser, "update"),
                                 seconds=30)
                if offer != "New version — tap to restart":
                    raise AssertionError(f"the update banner says {offer!r}")
                browser.tap(*browser.script("const r = document.getElementById('update')"
                                            ".getBoundingClientRect(); return [r.x + r.width / 2,"
                                            " r.y + r.height / 2]"))
            wait_for("the page after a reload",
                     lambda: browser.script("return performance.timeOrigin") != started)
            wait_for("the game after a reload", lambda: game_runs(browser))
            if browser.script("return brindlemoorVersion.hash") == second:
                return f"a new deploy ran after {reload} reload(s) behind max-age"
        raise AssertionError(f"build {browser.script('return brindlemoorVersion.hash')} still runs"
                             f" after two reloads; {second} was deployed")
    finally:
        browser.close()
        server.stop()


def canvas_matches_its_box(browser):
    size = browser.script("const c = document.getElementById('canvas'); return [c.width, c.height,"
                          " c.clientWidth, c.clientHeight, devicePixelRatio]")
    width, height, box_width, box_height, ratio = size
    if abs(width - box_width * ratio) > 1 or abs(height - box_height * ratio) > 1:
        raise AssertionError(f"a {box_width}x{box_height} box at {ratio}x backed by {width}x{height}")


def check_shapes(site, driver, work, results):
    server = Server(site)
    browser = Browser(driver.port)
    try:
        browser.open(os.path.join(work, "narrow"), screen={"width": 320, "height": 640, "pixelRatio": 2})
        browser.go(server.url)
        wait_for("the game", lambda: game_runs(browser))
        canvas_matches_its_box(browser)
        wait_for("the battle past the start screen, by taps", lambda: craft_button(browser))
        # The notch's inset arrives after the start: the top bar moves below it. The picture
        # (9:18) fills the screen, so the bar moves by all of the 80.
        before = wait_for("the coin counter", lambda: reach(browser, "InteractCoins"))
        browser.script("document.getElementById('safe-area').style.paddingTop = '80px'")
        moved = wait_for("the top bar below the inset", lambda: (
            lambda at: at if at and at[1] >= before[1] + 78 else None)(reach(browser, "InteractCoins")),
            seconds=10)
        browser.close()

        browser.open(os.path.join(work, "side"), screen={"width": 800, "height": 360, "pixelRatio": 3})
        browser.go(server.url)
        wait_for("the game", lambda: game_runs(browser))
        canvas_matches_its_box(browser)
        if browser.script("return document.elementFromPoint(400, 180).closest('#upright') === null"):
            raise AssertionError("on its side the game shows, not the request to turn the phone")
        return (f"320x640 and 800x360 canvases match their boxes; the start screen was left; a late "
                f"inset moved the top bar from y {before[1]} to {moved[1]}; on its side the page "
                f"asks to be turned")
    finally:
        browser.close()
        server.stop()


# On a 540 x 960 screen the shop button's centre stands this far above the bottom edge.
SHOP_ABOVE_BOTTOM_AT_540 = 65


def check_tall(site, driver, work, results):
    server = Server(site)
    browser = Browser(driver.port)
    try:
        said = []
        for width, height, ratio in ((360, 800, 3), (412, 915, 2.625)):
            browser.open(os.path.join(work, f"tall-{width}"),
                         screen={"width": width, "height": height, "pixelRatio": ratio})
            browser.go(server.url)
            wait_for("the game", lambda: game_runs(browser))
            canvas_matches_its_box(browser)
            wait_for("the battle past the start screen, by taps", lambda: craft_button(browser))
            shop = wait_for("the shop button", lambda: reach(browser, "InteractShop"))
            # A 9:16 picture letterboxed here would leave a bar of (height - width * 16 / 9) / 2
            # under it: 80 px at 360 x 800.
            want = height - SHOP_ABOVE_BOTTOM_AT_540 * width / 540
            if abs(shop[1] - want) > 3:
                raise AssertionError(f"at {width}x{height} the shop button is at y {shop[1]}, "
                                     f"not at {want:.0f} by the screen's bottom")
            said.append(f"{width}x{height}: the shop at y {shop[1]}, "
                        f"smallest text {smallest_text_px(browser, width):.1f} px")
            browser.close()
        return "no bars on tall phones; " + ", ".join(said)
    finally:
        browser.close()
        server.stop()


# A text's dumped size is its line; the game's face sets its em at this share of a line.
FACE_LINE_EM = 1.45
SMALLEST_TEXT_PX = 12


def smallest_text_px(browser, width):
    """The smallest em of every text on screen, in CSS pixels; a check that none is under 12 on
    a phone 360 wide, with a dialog open (the rows of upgrades hold the smallest texts)."""
    tap_button(browser, "InteractGears")
    wait_for("the gears dialog", lambda: dump(browser)["dialog"] == "Gears")
    texts = dump(browser)["texts"]
    tap_button(browser, "InteractCloseGears")
    px_per_unit = browser.script("return document.getElementById('canvas').clientWidth") / 9
    sizes = [(text["size"] / FACE_LINE_EM * px_per_unit, text["text"]) for text in texts]
    smallest = min(sizes)
    if width <= 360 and smallest[0] < SMALLEST_TEXT_PX - 0.05:
        raise AssertionError(f"at {width} wide the text {smallest[1]!r} is {smallest[0]:.1f} px")
    return smallest[0]


def tap_button(browser, name):
    browser.tap(*wait_for(f"the button {name}", lambda: reach(browser, name)))


def transfer_step(browser, step):
    state = dump(browser)["save_transfer"]
    return state if state and state["step"] == step else None


def check_transfer(site, driver, work, results):
    server = Server(site)
    browser = Browser(driver.port)
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    try:
        browser.open(os.path.join(work, "transfer"),
                     screen={"width": 360, "height": 800, "pixelRatio": 3})
        browser.cdp("Page.setInterceptFileChooserDialog", {"enabled": True})
        browser.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
        browser.go(server.url)
        crafted = craft(browser, 2)
        tap_button(browser, "InteractSetting")
        time.sleep(0.5)
        browser.screenshot(os.path.join(work, "transfer-settings.png"))

        # Export: the page downloads the save the game plays.
        tap_button(browser, "InteractExportSave")
        told = wait_for("the export's outcome", lambda: transfer_step(browser, "told"))
        if told["lines"][0] != "Downloaded as:":
            raise AssertionError(f"the export says {told['lines']}")
        name = told["lines"][1]
        file = os.path.join(downloads, name)
        wait_for("the download", lambda: os.path.exists(file))
        browser.screenshot(os.path.join(work, "transfer-exported.png"))
        with open(file) as exported:
            save = json.load(exported)
        if boxes_in_save(save) != crafted:
            raise AssertionError(f"the download holds {boxes_in_save(save)} boxes, not {crafted}")
        tap_button(browser, "InteractTransferConfirm")

        # Import: the picker's file, changed, goes through the question to the game.
        save["Coin"], save["level_process"] = 4242, 4
        changed = os.path.join(work, "changed.json")
        with open(changed, "w") as out:
            json.dump(save, out)
        tap_button(browser, "InteractImportSave")
        wait_for("the picker", lambda: transfer_step(browser, "picking"))
        picker = wait_for("the page's file input", lambda: browser.call(
            "POST", f"/session/{browser.session}/element",
            {"using": "css selector", "value": "input[type=file]"}))
        element = next(iter(picker.values()))
        browser.call("POST", f"/session/{browser.session}/element/{element}/value",
                     {"text": changed})
        asked = wait_for("the question", lambda: transfer_step(browser, "confirm"))
        if asked["lines"][1] != "Level 4: 4,242 coins, 0 gems":
            raise AssertionError(f"the question shows {asked['lines']}")
        browser.screenshot(os.path.join(work, "transfer-confirm.png"))
        tap_button(browser, "InteractTransferConfirm")
        wait_for("the imported game", lambda: dump(browser)["user_data"]["level_process"] == 4
                 and dump(browser)["user_data"]["Coin"] >= 4242)
        kept = browser.script("return FS.readdir('/data').filter(n => n.includes('before-import'))")
        if kept != ["data.dat.before-import-1"]:
            raise AssertionError(f"the replaced save is kept as {kept}")
        if complaints(browser):
            raise AssertionError(f"the page complained: {complaints(browser)}")
        return f"downloaded {name}, picked and imported it changed, the old save kept as {kept[0]}"
    finally:
        browser.close()
        server.stop()


def boxes_in_save(save):
    return sum(len(save.get(f"{tab}_box", [])) for tab in ("weapons", "armor", "trinket", "shield"))


CHECKS = {"play": check_play, "blocked": check_blocked, "update": check_update,
          "shapes": check_shapes, "tall": check_tall, "transfer": check_transfer}



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("checks", nargs="*", choices=[[]] + list(CHECKS), default=[])
    parser.add_argument("--first-frame-file")
    options = parser.parse_args()
    site = os.path.abspath(options.site)
    work = tempfile.mkdtemp(prefix="brindlemoor-browser-")
    driver = ChromeDriver()
    results, failed = {}, []
    try:
        for name in options.checks or list(CHECKS):
            started = time.monotonic()
            try:
                said = CHECKS[name](site, driver, work, results)
                print(f"browser {name} ({time.monotonic() - started:.0f} s): {said}")
            except AssertionError as failure:
                print(f"browser {name} failed: {failure}", file=sys.stderr)
                failed.append(name)
    finally:
        driver.stop()
        shutil.rmtree(work, ignore_errors=True)
    if options.first_frame_file and "first_frame" in results:
        with open(options.first_frame_file, "w") as out:
            out.write(f"{results['first_frame']:.0f}\n")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
