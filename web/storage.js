// The game's data folder in the browser's storage. The folder lives in memory and is copied to
// IndexedDB after every save; that copy is asynchronous, and a page being closed or reloaded is
// gone before it lands, so the page's last moment also writes the folder synchronously to
// localStorage. At start the newer of the two copies wins.
"use strict";

const DATA_FOLDER = "/data";
const QUICK_COPY_KEY = "brindlemoor-data-folder";
const QUICK_COPY_LIMIT = 1 << 20;  // bytes of files: localStorage holds a few megabytes at most

const storage = {
    usable: true,  // false once the browser refuses its storage (cookies blocked, say)
    persisting: false,
    persistAgain: false,
    failedInARow: 0,
    persistenceAsked: false,
};

function showStorageProblem() {
    storage.usable = false;
    document.getElementById("storage-problem").hidden = false;
}

// Every file of the folder, path relative to it.
function dataFiles(folder = DATA_FOLDER, prefix = "") {
    const files = [];
    for (const name of FS.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const path = `${folder}/${name}`;
        const mode = FS.stat(path).mode;
        if (FS.isDir(mode)) files.push(...dataFiles(path, `${prefix}${name}/`));
        else if (FS.isFile(mode)) files.push(prefix + name);
    }
    return files;
}

function toBase64(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
}

function fromBase64(text) {
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
}

// Synchronous: what the page can still do while it goes away.
function writeQuickCopy() {
    if (!storage.usable) return;
    try {
        const files = {};
        let size = 0;
        for (const name of dataFiles()) {
            const bytes = FS.readFile(`${DATA_FOLDER}/${name}`);
            size += bytes.length;
            if (size > QUICK_COPY_LIMIT) {
                console.warn("the data folder is too big for the quick copy");
                return;
            }
            files[name] = toBase64(bytes);
        }
        localStorage.setItem(QUICK_COPY_KEY, JSON.stringify({ saved: Date.now(), files }));
    } catch (error) {
        console.warn("no quick copy of the save", error);
    }
}

function readQuickCopy() {
    try {
        const copy = JSON.parse(localStorage.getItem(QUICK_COPY_KEY) || "null");
        return copy && typeof copy.saved === "number" && typeof copy.files === "object" ? copy : null;
    } catch (error) {
        return null;
    }
}

// The quick copy replaces the folder's files when it was written after the newest of them.
function takeQuickCopyIfNewer() {
    const copy = readQuickCopy();
    if (!copy) return;
    let newest = 0;
    for (const name of dataFiles())
        newest = Math.max(newest, FS.stat(`${DATA_FOLDER}/${name}`).mtime.getTime());
    if (copy.saved <= newest) return;
    for (const [name, text] of Object.entries(copy.files)) {
        if (name.split("/").some((part) => part === "" || part === "." || part === "..")) continue;
        const parts = name.split("/");
        let folder = DATA_FOLDER;
        for (const part of parts.slice(0, -1)) {
            folder += `/${part}`;
            if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
        }
        FS.writeFile(`${DATA_FOLDER}/${name}`, fromBase64(text));
    }
}

// Before main starts: the saved game back in the folder.
function mountDataFolder() {
    FS.mkdir(DATA_FOLDER);
    FS.mount(IDBFS, {}, DATA_FOLDER);
    addRunDependency("data-folder");
    FS.syncfs(true, (error) => {
        if (error) {
            console.error("reading the browser's storage failed", error);
            showStorageProblem();
        } else {
            try {
                takeQuickCopyIfNewer();
            } catch (copyError) {
                console.warn("the quick copy of the save could not be read", copyError);
            }
        }
        removeRunDependency("data-folder");
    });
}

// A browser may clear a site's storage when space runs short, unless asked to keep it.
function askToKeepStorage() {
    if (storage.persistenceAsked) return;
    storage.persistenceAsked = true;
    if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().catch(() => {});
}

// Copies the in-memory data folder to IndexedDB. Writes that land while a copy runs are taken
// by one more copy after it, never by two at once.
function persistDataFolder() {
    if (!storage.usable) return;
    if (storage.persisting) {
        storage.persistAgain = true;
        return;
    }
    storage.persisting = true;
    FS.syncfs(false, (error) => {
        storage.persisting = false;
        storage.failedInARow = error ? storage.failedInARow + 1 : 0;
        if (!error) askToKeepStorage();
        // A file that went away while it was being copied (a save's temp file, renamed over the
        // save) fails the copy: the next one sees the folder as it is now.
        const retry = error && storage.failedInARow < 3;
        if (error && !retry) {
            console.error("saving to the browser's storage failed", error);
            showStorageProblem();
        }
        if (storage.persistAgain || retry) {
            storage.persistAgain = false;
            persistDataFolder();
        }
    });
}
