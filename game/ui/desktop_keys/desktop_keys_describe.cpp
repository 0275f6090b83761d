/*
 * Gathers the pause flag, the veil's state, the clock's scale and the fullscreen state into one
 * document. Without a DesktopKeys instance or a live veil, the first two read false.
 */
#include "game/ui/desktop_keys/desktop_keys_describe.h"

#include "engine/app/application.h"
#include "engine/core/time.h"
#include "game/ui/desktop_keys/desktop_keys.h"

engine::json::Document DescribeDesktop() {
    const DesktopKeys* keys = DesktopKeys::Instance.get();
    const engine::GameObject* veil = keys ? keys->veil.get() : nullptr;
    return {
        {"paused", keys && keys->IsPaused()},
        {"veil_shown", veil && veil->activeSelf()},
        {"time_scale", engine::Time::timeScale},
        {"fullscreen", engine::Application::isFullscreen()},
    };
}
