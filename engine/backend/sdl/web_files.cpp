#include "engine/backend/sdl/web_files.h"

#include "engine/storage/files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

namespace {

bool picked = false;

}  // namespace

// Called by the page once a picked file is in the game's files.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_upload_landed() {
    picked = true;
}

// The bodies are JavaScript, kept as written.
// clang-format off
// The anchor lives only for its click: nothing is left on the page.
EM_JS(int, OfferFileFromPage, (const char* path), {
    if (typeof document == "undefined" || typeof Blob == "undefined") return 0;
    const name = UTF8ToString(path);
    let bytes;
    try {
        bytes = FS.readFile(name);
    } catch (error) {
        return 0;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: "application/json"}));
    const anchor = document.createElement("a");
    anchor.href = url;
    anchor.download = name.split("/").pop();
    anchor.hidden = true;
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    return 1;
});

// A file larger than any save is cut just past the limit, so the game refuses it as too large
// without the page holding all of it.
EM_JS(int, PickFileOnPage, (const char* path, int limit), {
    if (typeof document == "undefined") return 0;
    const destination = UTF8ToString(path);
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.hidden = true;
    input.addEventListener("change", function() {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        file.slice(0, limit + 1).arrayBuffer().then(function(buffer) {
            FS.writeFile(destination, new Uint8Array(buffer));
            Module._engine_upload_landed();
        }).catch(function(error) { console.warn("the picked file could not be read", error); });
    });
    input.addEventListener("cancel", function() { input.remove(); });
    document.body.appendChild(input);
    input.click();
    return 1;
});
// clang-format on
#endif

namespace engine::web_files {

bool Download([[maybe_unused]] const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    return OfferFileFromPage(file.c_str()) != 0;
#else
    return false;
#endif
}

bool Pick([[maybe_unused]] const std::filesystem::path& destination) {
#ifdef __EMSCRIPTEN__
    picked = false;  // a pick of an earlier picker that was given up on
    return PickFileOnPage(destination.c_str(), static_cast<int>(files::kMaxReadBytes)) != 0;
#else
    return false;
#endif
}

bool TakePicked() {
#ifdef __EMSCRIPTEN__
    const bool landed = picked;
    picked = false;
    return landed;
#else
    return false;
#endif
}

}  // namespace engine::web_files
