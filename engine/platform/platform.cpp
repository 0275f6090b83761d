// The running backend, the installed platform, and the null one that draws nothing, for runs
// with no display library.
#include "engine/platform/platform.h"

#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace engine {
namespace {

class NullPlatform : public Platform {
  public:
    bool CaptureFrame(const std::filesystem::path& path) override {
        Log("screenshot " + path.string() + ": no platform to draw it");
        return false;
    }
};

// A function-local static is built on first use, so Install also works when called from another
// file's static initialiser.
std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> platform;
    return platform;
}

// Not owned: the base constructor sets it for Role::Backend and the destructor clears it.
Platform* running_backend = nullptr;

}  // namespace

Platform::Platform(Role role) {
    if (role == Role::Backend) running_backend = this;
}

Platform::~Platform() {
    // The comparison matters because installed platforms pass through here too: replacing one
    // while a backend runs must leave that backend registered.
    if (running_backend == this) running_backend = nullptr;
}

Platform& Platform::Current() {
    static NullPlatform null_platform;
    if (running_backend) return *running_backend;
    // Looked up afresh on each call. A caller should not keep the reference, since a later Install
    // destroys the platform it may point to.
    return Installed() ? *Installed() : null_platform;
}

bool Platform::OpenURL(std::string_view url) {
    if (!Application::IsSafeUrl(url)) {
        Log("OpenURL: refused an address that is not a plain http or https one");
        return false;
    }
    Log("OpenURL: " + std::string(url) + " (not opened: no window)");
    return false;
}

void Platform::Install(std::unique_ptr<Platform> platform) {
    Installed() = std::move(platform);
}

}  // namespace engine
