// Keeps the game's files so it starts without a network after the first visit. `./dev web`
// writes the cache's name from the files' contents: a new build replaces the old cache.
"use strict";

const CACHE = "brindlemoor-@SITE_VERSION@";
const FILES = [@SITE_FILES@];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
