#!/usr/bin/env python3
"""Stamps the site's version into its page and service worker, then writes the compressed
copies a host sends in place of each file (.br and .gz beside it).

usage: finish_site.py SITE_FOLDER VERSION_TEXT

The version's hash is taken over the site's files and the two templates (web/offline.js and
web/service-worker.js), so a change in any of them makes a new version, and the service worker
a new cache. Running it again on a site whose files changed (a new deploy) restamps it.
"""
import gzip
import hashlib
import os
import sys

import brotli

HERE = os.path.dirname(os.path.abspath(__file__))
STAMPED = ("offline.js", "service-worker.js")
COMPRESSED = (".br", ".gz")
# Files whose own format is already compressed gain nothing from a second round.
LEFT_AS_THEY_ARE = (".png",)


def site_files(site):
    return sorted(name for name in os.listdir(site)
                  if os.path.isfile(os.path.join(site, name)) and not name.endswith(COMPRESSED))


def template(name):
    with open(os.path.join(HERE, name), encoding="utf-8") as source:
        return source.read()


def main():
    site, version_text = sys.argv[1], sys.argv[2]
    digest = hashlib.sha256()
    for name in [name for name in site_files(site) if name not in STAMPED]:
        with open(os.path.join(site, name), "rb") as source:
            digest.update(name.encode() + b"\0" + source.read())
    for name in STAMPED:
        digest.update(template(name).encode())
    site_hash = digest.hexdigest()[:16]

    # The page is kept as "./", the address it is opened at.
    names = sorted((set(site_files(site)) | set(STAMPED)) - {"index.html"})
    files = ", ".join(f'"{name}"' for name in ["./"] + names)
    for name in STAMPED:
        text = (template(name).replace("@SITE_HASH@", site_hash)
                .replace("@VERSION_TEXT@", version_text).replace("@SITE_FILES@", files))
        with open(os.path.join(site, name), "w", encoding="utf-8") as out:
            out.write(text)

    for name in site_files(site):
        path = os.path.join(site, name)
        if name.endswith(LEFT_AS_THEY_ARE):
            for suffix in COMPRESSED:
                if os.path.exists(path + suffix):
                    os.remove(path + suffix)
            continue
        with open(path, "rb") as source:
            data = source.read()
        with open(path + ".br", "wb") as out:
            out.write(brotli.compress(data, quality=11))
        with open(path + ".gz", "wb") as out:
            out.write(gzip.compress(data, compresslevel=9, mtime=0))
    print(site_hash)


if __name__ == "__main__":
    main()
