#include "engine/storage/browser_storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The page's hook (web/index.html); node and other hosts have none.
EM_JS(void, AskPageToPersist, (), {
    if (typeof Module != "undefined" && Module.persistDataFolder) Module.persistDataFolder();
});
#endif

namespace engine::browser_storage {

void Persist() {
#ifdef __EMSCRIPTEN__
    AskPageToPersist();
#endif
}

}  // namespace engine::browser_storage
