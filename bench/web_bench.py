#!/usr/bin/env python3
"""The web page's first frame against the floor page (bench/web_floor/: one 540 x 960 picture
put on a canvas), side by side in one run: the two served alike by web/serve.py from
127.0.0.1, unpaced, each run in a fresh headless Chromium profile at 540 x 960 with touch, the
two interleaved. A first frame is the time from the start of navigation to the second
animation frame after the picture is there (brindlemoorFirstFrameMs in the game's page).

For the game it also prints where the time went, as medians from the start of navigation:
each file's last byte, the wasm compiled and instantiated, and any marks the page sets with
performance.mark. A second site folder (an earlier build's, say) is measured in the same
rounds, after the first.

    bench/web_bench.py SITE_FOLDER [EARLIER_SITE_FOLDER] [--repeats 9]
"""
import argparse
import os
import shutil
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
from webdriver import Browser, ChromeDriver, Server, wait_for  # noqa: E402

FLOOR = os.path.join(HERE, "web_floor")
# Run before the page's own scripts: the moment the wasm is compiled and instantiated.
WATCH_WASM = """
window.benchWasm = {};
for (const name of ["instantiateStreaming", "instantiate"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
        window.benchWasm[name + " called"] = performance.now();
        return original.apply(this, args).then((result) => {
            window.benchWasm[name + " done"] = performance.now();
            return result;
        });
    };
}"""
PHASES = """
const phases = Object.assign({}, window.benchWasm || {});
for (const entry of performance.getEntriesByType("resource")) {
    const name = entry.name.split("/").pop();
    if (/\\.(js|wasm|data)$/.test(name)) phases[name + " last byte"] = entry.responseEnd;
}
for (const entry of performance.getEntriesByType("paint")) phases[entry.name] = entry.startTime;
for (const entry of performance.getEntriesByType("mark")) phases[entry.name] = entry.startTime;
return phases;"""


def first_frame(driver, work, url, variable, phases):
    browser = Browser(driver.port)
    profile = tempfile.mkdtemp(dir=work)
    try:
        browser.open(profile)
        browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_WASM})
        browser.go(url)
        at = wait_for("the first frame", lambda: browser.script(f"return window.{variable} || null"))
        if phases is not None:
            for name, value in browser.script(PHASES).items():
                phases.setdefault(name, []).append(value)
        return at
    finally:
        browser.close()
        shutil.rmtree(profile, ignore_errors=True)


def spread(values):
    return f"{statistics.median(values):6.0f} ms (min {min(values):.0f}, max {max(values):.0f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sites", nargs="+")
    parser.add_argument("--repeats", type=int, default=9)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="brindlemoor-web-bench-")
    floor_server = Server(FLOOR)
    servers = [Server(os.path.abspath(site)) for site in args.sites]
    driver = ChromeDriver()
    floors, games, phases = [], [[] for _ in servers], {}
    try:
        # One of each first, unmeasured: the browser's own files come off the disk once.
        first_frame(driver, work, floor_server.url, "floorFirstFrameMs", None)
        for server in servers:
            first_frame(driver, work, server.url, "brindlemoorFirstFrameMs", None)
        for _ in range(args.repeats):
            floors.append(first_frame(driver, work, floor_server.url, "floorFirstFrameMs", None))
            for index, server in enumerate(servers):
                games[index].append(first_frame(driver, work, server.url,
                                                "brindlemoorFirstFrameMs",
                                                phases if index == 0 else None))
    finally:
        driver.stop()
        floor_server.stop()
        for server in servers:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)

    print(f"first frame, {args.repeats} runs each, interleaved")
    print(f"  floor page  {spread(floors)}")
    for site, times in zip(args.sites, games):
        print(f"  {site}  {spread(times)}, "
              f"{statistics.median(times) / statistics.median(floors):.2f} floors (medians)")
    print(f"the start of {args.sites[0]}, medians from the start of navigation:")
    for name, values in sorted(phases.items(), key=lambda item: statistics.median(item[1])):
        print(f"  {name:40} {statistics.median(values):6.0f} ms")


if __name__ == "__main__":
    main()
