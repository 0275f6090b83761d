#!/usr/bin/env python3
"""The first visit on a phone's 4G link: the site served with brotli through a link paced to
1.6 Mbit/s with 150 ms before each response's first byte, in a fresh headless Chromium. The
first frame must come within 5 s, at most 0.9 MB must cross the link before it, and no file
may be sent twice (the offline cache is filled from the page's own responses).

usage: first_load_test.py SITE_FOLDER
Prints the figures; exits 0 when they meet those limits.
"""
import collections
import os
import shutil
import sys
import tempfile

from webdriver import Browser, ChromeDriver, Server, wait_for

BITS_PER_SECOND = 1.6e6
LATENCY_MS = 150
FIRST_FRAME_LIMIT_MS = 5000
BYTES_LIMIT = 900_000


def main():
    site = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="brindlemoor-4g-")
    log = os.path.join(work, "responses")
    server = Server(site, "--pace", str(BITS_PER_SECOND), "--latency", str(LATENCY_MS), "--log", log)
    driver = ChromeDriver()
    browser = Browser(driver.port)
    try:
        browser.open(os.path.join(work, "profile"))
        browser.go(server.url)
        first_frame = wait_for("the first frame", lambda: browser.script(
            "return window.brindlemoorFirstFrameMs || null"))
        with open(log, encoding="utf-8") as lines:
            before = sum(int(line.split()[2]) for line in lines)
        wait_for("the offline cache", lambda: browser.script(
            "return navigator.serviceWorker.controller !== null"))
        sent = collections.Counter()
        with open(log, encoding="utf-8") as lines:
            for line in lines:
                path, status, size = line.split()
                if status == "200":
                    sent["index.html" if path in ("/", "/index.html") else path] += 1
        twice = sorted(path for path, count in sent.items() if count > 1)
        print(f"4G first visit: first frame at {first_frame:.0f} ms, {before} bytes before it;"
              f" sent twice: {twice or 'nothing'}")
        failures = []
        if first_frame > FIRST_FRAME_LIMIT_MS:
            failures.append(f"first frame after {first_frame:.0f} ms (limit {FIRST_FRAME_LIMIT_MS})")
        if before > BYTES_LIMIT:
            failures.append(f"{before} bytes before the first frame (limit {BYTES_LIMIT})")
        if twice:
            failures.append(f"sent twice: {twice}")
        for failure in failures:
            print(f"first load test failed: {failure}", file=sys.stderr)
        return 1 if failures else 0
    finally:
        browser.close()
        driver.stop()
        server.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
