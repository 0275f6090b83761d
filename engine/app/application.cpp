// Application state, and opening URLs without a shell.
#include "engine/app/application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/storage/data_folder.h"

extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 2048;

#ifdef __EMSCRIPTEN__
// In a browser the page opens the address in a new tab; elsewhere (node) there is none to open.
EM_JS(int, OpenInNewTab, (const char* url), {
    if (typeof window == "undefined" || !window.open) return 0;
    window.open(UTF8ToString(url), "_blank", "noopener");
    return 1;
});

// The launcher is handed {"xdg-open", address}: the page needs only the address.
bool DefaultLauncher(const std::vector<std::string>& args) {
    return args.size() >= 2 && OpenInNewTab(args.back().c_str()) != 0;
}
#else
// Launchers started earlier: reaped without blocking whenever another starts. Ignoring SIGCHLD
// instead would change wait() for every other child of the process.
std::vector<pid_t> launched_children;

void ReapFinishedChildren() {
    std::erase_if(launched_children, [](pid_t pid) {
        int status = 0;
        const pid_t result = waitpid(pid, &status, WNOHANG);
        return result == pid || result < 0;
    });
}

bool DefaultLauncher(const std::vector<std::string>& args) {
    ReapFinishedChildren();
    if (args.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The browser opener must not read the game's terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log(std::string("OpenURL: could not start ") + args[0] + ": " + std::strerror(error));
        return false;
    }
    launched_children.push_back(pid);
    return true;
}
#endif

Application::Launcher& CurrentLauncher() {
    static Application::Launcher launcher = DefaultLauncher;
    return launcher;
}

bool IsUrlCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // Unreserved and reserved characters, and '%' for escapes.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != prefix[i]) return false;
    }
    return true;
}

// A printable, bounded copy of a refused address for the log.
std::string Printable(std::string_view url) {
    std::string out;
    for (char c : url.substr(0, 80)) out.push_back(c > 0x20 && c < 0x7f ? c : '?');
    if (url.size() > 80) out += "...";
    return out;
}

}  // namespace

std::string Application::version() {
    return BRINDLEMOOR_VERSION;
}

const std::filesystem::path& Application::persistentDataPath() {
    return DataFolder::Get();
}

bool Application::IsSafeUrl(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    if (!std::all_of(url.begin(), url.end(), IsUrlCharacter)) return false;
    size_t rest = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = 7;
    else
        return false;
    // There must be a host: "https://" alone or "https:///path" opens nothing.
    return rest < url.size() && url[rest] != '/';
}

bool Application::OpenURL(std::string_view url) {
    if (!IsSafeUrl(url)) {
        Log("OpenURL: refused \"" + Printable(url) + "\" (only http and https addresses open)");
        return false;
    }
    return CurrentLauncher()({"xdg-open", std::string(url)});
}

void Application::SetLauncher(Launcher launcher) {
    CurrentLauncher() = launcher ? std::move(launcher) : Launcher(DefaultLauncher);
}

void Application::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (World::Exists()) World::Current().SendApplicationPause(paused);
}

void Application::Quit() {
    if (quit_requested_) return;
    Pause(true);
    quit_requested_ = true;
}

bool Application::SetFullscreen(bool fullscreen) {
    if (!Platform::Current().SetFullscreen(fullscreen)) return false;
    fullscreen_ = fullscreen;
    return true;
}

void Application::Reset() {
    paused_ = false;
    quit_requested_ = false;
    fullscreen_ = false;
    SetLauncher(nullptr);
}

}  // namespace engine
