// The keyboard on a desktop: each key of the binding table does its action. Pause stops the
// game's clock and lays the "Paused" veil over the screen, which takes every touch; while
// paused, only the keys that do not play (pause, mute, fullscreen, screenshot, bug report) work,
// and over a full-screen advertisement only pause, mute, screenshot and bug report.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/framework/singleton.h"
#include "game/ui/desktop_keys/key_bindings.h"

class DesktopKeys : public Singleton<DesktopKeys> {
  public:
    engine::Ref<engine::GameObject> veil;  // shown while paused

    bool IsPaused() const { return paused_; }

    // The next free "screenshots/screenshot-NNNN.png" under `data_folder`, or none when all
    // 9999 are taken.
    static std::optional<std::filesystem::path> NextScreenshotPath(
        const std::filesystem::path& data_folder);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Do(const KeyBinding& binding);
    void SetPaused(bool paused);
    static void ToggleMute();
    static void SaveScreenshot();
    static void Click(std::string_view button);

    bool paused_ = false;
};
