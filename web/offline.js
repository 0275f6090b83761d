// The build's version, the offline cache (service-worker.js) and the updates it brings. The
// browser checks for a new service worker rarely on its own, so the page asks once the game's
// first frame shows and whenever the tab comes back; a new worker takes over at once, and a page whose worker is of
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

// Registers the worker and checks for a new version, now and whenever the tab comes back. The
// page calls it once the game's first frame is on screen: the worker's install then finds the
// page's files in the HTTP cache (bodiless 304s), and neither it nor the check competes with
// the game's own download.
let startOfflineCache = () => {};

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
    startOfflineCache = () => {
        startOfflineCache = () => {};
        const registered = navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" });
        registered.catch((error) => console.warn("no offline cache:", error));
        // Settles once the browser has answered the check for a new worker.
        const check = () => registered.then((registration) => new Promise((answered) => {
            // A new worker installing is answer enough: its files come in the background.
            registration.addEventListener("updatefound", answered, { once: true });
            registration.update().then(answered, answered);
        }), () => {});
        holdFramesUntil(check());
        document.addEventListener("visibilitychange", () => {
            if (document.visibilityState === "visible") holdFramesUntil(check());
        });
    };
}

// The browser hands the page its service worker's answers only in a free moment of the page's
// main thread, and a frame loop whose frames fill the display's refresh leaves none: while a
// check is out, the frames hold still, three seconds at most. A first visit has no
// version to replace and never waits.
function holdFramesUntil(answer) {
    if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return;
    if (!window.Module || !Module.gameStarted || !Module.pauseMainLoop) return;
    Module.pauseMainLoop();
    let held = true;
    const release = () => {
        if (!held) return;
        held = false;
        Module.resumeMainLoop();
    };
    setTimeout(release, 3000);
    answer.then(release, release);
}
