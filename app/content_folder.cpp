/*
 * Looks beside the running executable first, on Linux builds that define an installed folder, and
 * otherwise falls back to the compiled-in one.
 */
#include "app/content_folder.h"

#include <filesystem>
#include <system_error>

namespace app {

std::string DefaultContentFolder() {
#if defined(BRINDLEMOOR_INSTALLED_CONTENT) && defined(__linux__)
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed =
            (program.parent_path() / BRINDLEMOOR_INSTALLED_CONTENT).lexically_normal();
        // The error_code overload makes a missing folder fall through instead of throwing.
        if (std::filesystem::is_directory(installed, error)) return installed.string();
    }
#endif
    return BRINDLEMOOR_CONTENT_DIR;
}

}  // namespace app
