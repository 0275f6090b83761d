#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 only, as a static host should (README.md, "In a phone's
browser"): the types browsers insist on, the precompressed .br or .gz copy of a file when the
browser takes it, validators for revalidation, and a strict Content-Security-Policy.

usage: serve.py SITE_FOLDER [PORT] [--max-age SECONDS] [--pace BITS_PER_SECOND]
                [--latency MS] [--log FILE]
Port 0 picks a free one; the address is printed on the first line. --max-age sends
Cache-Control: max-age as many hosts do (default: no-cache). --pace and --latency slow every
response as a phone's network would: all responses share the one paced link, and each waits
the latency before its first byte. --log appends one line per response: path, status, bytes.
"""
import argparse
import email.utils
import functools
import http.server
import os
import threading
import time
import urllib.parse

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".webmanifest": "application/manifest+json", ".html": "text/html; charset=utf-8",
         ".css": "text/css", ".png": "image/png"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
       "img-src 'self'; object-src 'none'; base-uri 'none'; frame-ancestors 'none'")
CHUNK = 16384


class Link:
    """One network link shared by every response: bytes leave at its rate, in turn."""

    def __init__(self, bits_per_second):
        self.seconds_per_byte = 8.0 / bits_per_second if bits_per_second else 0.0
        self.free_at = 0.0
        self.lock = threading.Lock()

    def send(self, out, data):
        for start in range(0, len(data), CHUNK):
            chunk = data[start:start + CHUNK]
            if self.seconds_per_byte:
                with self.lock:
                    begin = max(time.monotonic(), self.free_at)
                    self.free_at = begin + len(chunk) * self.seconds_per_byte
                    done = self.free_at
                time.sleep(max(0.0, done - time.monotonic()))
            out.write(chunk)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body leave in two writes: with Nagle's rule a small body waited for the
    # browser's delayed acknowledgement, 40 ms a file. Static hosts send at once.
    disable_nagle_algorithm = True

    def __init__(self, *args, folder, options, link, **kwargs):
        self.folder, self.options, self.link = folder, options, link
        super().__init__(*args, **kwargs)

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        if self.options.latency:
            time.sleep(self.options.latency / 1000)
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.folder, name))
        if os.path.commonpath([path, self.folder]) != self.folder or not os.path.isfile(path):
            return self.finish_with(404, {"Content-Type": "text/plain"}, b"not found\n", body)
        headers = {"Content-Type": TYPES.get(os.path.splitext(path)[1], "application/octet-stream"),
                   "Vary": "Accept-Encoding", "Content-Security-Policy": CSP,
                   "X-Content-Type-Options": "nosniff",
                   "Cache-Control": f"max-age={self.options.max_age}" if self.options.max_age
                   else "no-cache"}
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        sent = path
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                sent = path + suffix
                headers["Content-Encoding"] = encoding
                break
        status = os.stat(sent)
        tag = f'"{status.st_mtime_ns:x}-{status.st_size:x}"'
        headers["ETag"] = tag
        headers["Last-Modified"] = email.utils.formatdate(status.st_mtime, usegmt=True)
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            return self.finish_with(304, headers, b"", body)
        with open(sent, "rb") as source:
            return self.finish_with(200, headers, source.read(), body)

    def finish_with(self, code, headers, data, body):
        self.send_response(code)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)) if code != 304 else "0")
        self.end_headers()
        sent = len(data) if body and code != 304 else 0
        if sent:
            self.link.send(self.wfile, data)
        if self.options.log:
            with open(self.options.log, "a", encoding="utf-8") as log:
                log.write(f"{self.path} {code} {sent}\n")

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=8000)
    parser.add_argument("--max-age", type=int, default=0)
    parser.add_argument("--pace", type=float, default=0)
    parser.add_argument("--latency", type=float, default=0)
    parser.add_argument("--log")
    options = parser.parse_args()
    folder = os.path.realpath(options.folder)
    handler = functools.partial(Handler, folder=folder, options=options, link=Link(options.pace))
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
