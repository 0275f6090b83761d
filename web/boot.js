// Starts the game in the page: its data folder in the browser's storage, the loading bar, the
// pause save when the page goes away, audio after the first touch, and the offline cache.
"use strict";

const DATA_FOLDER = "/data";
const loading = document.getElementById("loading");
const bar = document.querySelector("#bar div");
const statusText = document.getElementById("status");

function showProgress(text) {
    // Emscripten reports "Downloading data... (done/total)" while the .data file arrives.
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (parts) bar.style.width = `${Math.min(100, (100 * parts[1]) / parts[2])}%`;
}

function fail(message) {
    loading.style.display = "flex";
    loading.classList.add("failed");
    statusText.textContent = message;
}

// Copies the in-memory data folder to IndexedDB. Writes that land while a copy runs are taken
// by one more copy after it, never by two at once.
let persisting = false;
let persistAgain = false;
let failedInARow = 0;
function persistDataFolder() {
    if (persisting) {
        persistAgain = true;
        return;
    }
    persisting = true;
    FS.syncfs(false, (error) => {
        persisting = false;
        failedInARow = error ? failedInARow + 1 : 0;
        // A file that went away while it was being copied (a save's temp file, renamed over the
        // save) fails the copy: the next one sees the folder as it is now.
        const retry = error && failedInARow < 3;
        if (error && !retry) console.error("saving to the browser's storage failed", error);
        if (persistAgain || retry) {
            persistAgain = false;
            persistDataFolder();
        }
    });
}

var Module = {
    canvas: document.getElementById("canvas"),
    arguments: ["play", "--data-dir", DATA_FOLDER],
    persistDataFolder,
    dataFolderPersisting: () => persisting || persistAgain,
    setStatus: showProgress,
    preRun: [
        () => {
            // The saved game is back in the folder before main starts.
            FS.mkdir(DATA_FOLDER);
            FS.mount(IDBFS, {}, DATA_FOLDER);
            addRunDependency("data-folder");
            FS.syncfs(true, (error) => {
                if (error) console.error("reading the browser's storage failed", error);
                removeRunDependency("data-folder");
            });
        },
    ],
    // After main has started the frame loop: the game is there to be told and asked.
    postRun: [
        () => {
            running = true;
            Module.gameStarted = true;
            loading.style.display = "none";
            requestAnimationFrame(() => requestAnimationFrame(() => {
                window.brindlemoorFirstFrameMs = performance.now();
            }));
        },
    ],
    onAbort(what) {
        fail(`The game stopped: ${what}`);
    },
};

// A hidden tab gets no frames: the game pauses (and saves) now, and the copy to storage
// follows the save's own write.
let running = false;
function tellVisibility(visible) {
    if (running) Module._engine_page_visibility(visible);
}
document.addEventListener("visibilitychange", () => tellVisibility(document.visibilityState === "visible" ? 1 : 0));
window.addEventListener("pagehide", () => tellVisibility(0));
window.addEventListener("pageshow", () => tellVisibility(document.visibilityState === "visible" ? 1 : 0));

// Browsers start sound only after a gesture: the first touch, click or key resumes it.
function resumeAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
    if (context && context.state !== "suspended") {
        for (const type of ["pointerdown", "touchend", "keydown"])
            window.removeEventListener(type, resumeAudio, true);
    }
}
for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, resumeAudio, true);

if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("service-worker.js").catch((error) =>
        console.warn("no offline cache:", error));
}
