// The build's version, the offline cache (service-worker.js) and the updates it brings. The
// browser checks for a new service worker rarely on its own, so the page asks at start and
// whenever the tab comes back; a new worker takes over at once, and a page whose worker is of
// another version than its own offers a restart into it, after a save.
"use strict";

// The `--version` text and the hash of the site's files, stamped by the site's build.
window.brindlemoorVersion = Object.freeze({ text: "@VERSION_TEXT@", hash: "@SITE_HASH@" });

function offerRestart() {
    const banner = document.getElementById("update");
    if (!banner.hidden) return;
    if (window.Module && Module.saveNow) Module.saveNow();
    banner.hidden = false;
    banner.addEventListener("click", () => location.reload(), { once: true });
}

if ("serviceWorker" in navigator && window.isSecureContext) {
    const askVersion = () => {
        if (navigator.serviceWorker.controller) navigator.serviceWorker.controller.postMessage("version");
    };
    navigator.serviceWorker.addEventListener("message", (event) => {
        if (event.data && event.data.version && event.data.version !== brindlemoorVersion.hash)
            offerRestart();
    });
    navigator.serviceWorker.addEventListener("controllerchange", askVersion);
    askVersion();
    navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" })
        .then((registration) => {
            const check = () => registration.update().catch(() => {});
            check();
            document.addEventListener("visibilitychange", () => {
                if (document.visibilityState === "visible") check();
            });
        })
        .catch((error) => console.warn("no offline cache:", error));
}
