// Keeps the game's files so it starts without a network after the first visit. The site's
// build writes the cache's name from the files' contents: a new build replaces the old cache.
"use strict";

const VERSION = "@SITE_HASH@";
const CACHE = `brindlemoor-${VERSION}`;
const FILES = [@SITE_FILES@];

// Each file is asked of the server again ("no-cache"): a host's max-age must not fill a new
// version's cache with the old files, and an unchanged file comes back as a bodiless 304, so
// the first visit's files are taken from the page's own responses, not downloaded twice.
self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The app's own files from the cache; anything else, and a miss, from the network.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.open(CACHE).then((cache) =>
        cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});

// A page asks which version its worker serves: another than its own means a restart brings
// the new one.
self.addEventListener("message", (event) => {
    if (event.data === "version" && event.source) event.source.postMessage({ version: VERSION });
});
