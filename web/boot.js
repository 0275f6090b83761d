// Starts the game in the page: one tab at a time, the loading bar and the build's version, the
// pause save when the page goes away or turns on its side, sound after the first touch and
// only while the page shows, and the screen's shape and safe area told to the game.
"use strict";

const loading = document.getElementById("loading");
const bar = document.querySelector("#bar div");
const statusText = document.getElementById("status");
document.getElementById("version").textContent =
    `${brindlemoorVersion.text} · ${brindlemoorVersion.hash}`;

function showProgress(text) {
    // Emscripten reports "Downloading data... (done/total)" while the .data file arrives.
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
    if (parts) bar.style.width = `${Math.min(100, (100 * parts[1]) / parts[2])}%`;
}

function fail(message) {
    loading.hidden = false;
    loading.classList.add("failed");
    statusText.textContent = message;
}

const canvas = document.getElementById("canvas");
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

let running = false;
var Module = {
    canvas,
    arguments: ["play", "--data-dir", DATA_FOLDER],
    persistDataFolder,
    dataFolderPersisting: () => storage.persisting || storage.persistAgain,
    // The pause writes the save; the game goes on at once.
    saveNow() {
        if (!running) return;
        told = null;
        tellVisibility(false);
        writeQuickCopy();
        tellVisibility();
    },
    setStatus: showProgress,
    preRun: [mountDataFolder],
    // After main has started the frame loop: the game is there to be told and asked.
    postRun: [
        () => {
            running = true;
            Module.gameStarted = true;
            loading.hidden = true;
            tellVisibility();
            watchSafeArea();
            requestAnimationFrame(() => requestAnimationFrame(() => {
                window.brindlemoorFirstFrameMs = performance.now();
                startOfflineCache();
            }));
        },
    ],
    onAbort(what) {
        fail(`The game stopped: ${what}`);
    },
};

// The game plays while the page shows, upright. A hidden tab gets no frames: the game pauses
// (and saves) now, and the copy to storage follows the save's own write.
const onItsSide = matchMedia("(orientation: landscape) and (max-height: 600px) and (pointer: coarse)");
function shows() {
    return document.visibilityState === "visible" && !onItsSide.matches;
}
let told = null;
function tellVisibility(visible = shows()) {
    if (!running || told === visible) return;
    told = visible;
    Module._engine_page_visibility(visible ? 1 : 0);
}
document.addEventListener("visibilitychange", () => {
    tellVisibility();
    // A phone may end a hidden tab without a pagehide: the copy goes now as well.
    if (running && document.visibilityState === "hidden") writeQuickCopy();
});
onItsSide.addEventListener("change", () => tellVisibility());
window.addEventListener("pageshow", () => tellVisibility());
window.addEventListener("pagehide", () => {
    if (!running) return;
    told = null;  // the save is wanted even when the tab was already hidden
    tellVisibility(false);
    writeQuickCopy();
});

// The safe area (notches, rounded corners) may be set or change after the start, as may the
// size: the probe's padding is the insets, so its box changes with them.
function watchSafeArea() {
    const changed = () => Module._engine_page_layout_changed();
    if (window.ResizeObserver)
        new ResizeObserver(changed).observe(document.getElementById("safe-area"), { box: "border-box" });
    window.addEventListener("resize", changed);
}

// Browsers start sound only after a gesture: the first touch, click or key resumes it; a
// hidden page keeps it suspended.
function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
}
function resumeAudio() {
    const context = audioContext();
    if (context && context.state === "suspended" && shows()) context.resume();
    if (context && context.state !== "suspended") {
        for (const type of ["pointerdown", "touchend", "keydown"])
            window.removeEventListener(type, resumeAudio, true);
    }
}
for (const type of ["pointerdown", "touchend", "keydown"]) window.addEventListener(type, resumeAudio, true);
document.addEventListener("visibilitychange", () => {
    const context = audioContext();
    if (!context) return;
    if (document.visibilityState === "visible") {
        if (context.state === "suspended") context.resume().catch(() => {});
    } else if (context.state === "running") {
        context.suspend().catch(() => {});
    }
});

// Two tabs on one save would each play their own copy, the last to save winning: the game runs
// in the tab that holds the lock, and a second tab waits for it.
function startGame() {
    const script = document.createElement("script");
    script.src = "brindlemoor.js";
    script.async = true;
    document.body.appendChild(script);
}
function startWhenAlone() {
    if (!navigator.locks) return startGame();
    const elsewhere = document.getElementById("elsewhere");
    const play = () => {
        elsewhere.hidden = true;
        loading.hidden = false;
        startGame();
        return new Promise(() => {});  // held for the page's life
    };
    navigator.locks.request("brindlemoor-game", { ifAvailable: true }, (lock) => {
        if (lock) return play();
        loading.hidden = true;
        elsewhere.hidden = false;
        navigator.locks.request("brindlemoor-game", play);
        return undefined;
    }).catch(startGame);  // a browser that refuses locks (storage blocked) plays unguarded
}
startWhenAlone();
