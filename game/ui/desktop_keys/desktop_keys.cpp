/*
 * Turns key presses into game actions. Update compares the keyboard with the binding table and
 * passes each match to Do, which drops what may not run during a pause or over an advertisement
 * and then carries out the rest. A pause is spread over the engine's time scale, the veil and the
 * inventory's touch handling, and SetPaused changes them together with paused_. Keys that stand
 * for buttons go through the button itself, so they meet the same conditions as a tap.
 */
#include "game/ui/desktop_keys/desktop_keys.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screenshot.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event_system.h"
#include "game/ads/ad_on_screen.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"
#include "game/ui/bug_report/bug_report.h"
#include "game/ui/settings/settings.h"

namespace {

// Keeps the number within the four digits that the file name pads to.
constexpr int kMostScreenshots = 9999;

bool IsAltHeld() {
    return engine::Input::GetKey("left alt") || engine::Input::GetKey("right alt");
}

// What still works over the veil: nothing that plays.
bool WorksWhilePaused(KeyAction action) {
    return action != KeyAction::CloseDialog && action != KeyAction::Click;
}

// What works over a full-screen advertisement: nothing that reaches the game under it.
bool WorksOverAnAdvertisement(KeyAction action) {
    return action == KeyAction::ToggleMute || action == KeyAction::TogglePause ||
           action == KeyAction::SaveScreenshot || action == KeyAction::SaveBugReport;
}

}  // namespace

void DesktopKeys::Update() {
    // While the keyboard is taken, a key meant for whoever took it must not also act here.
    if (engine::Input::keyboardTaken) return;
    const bool alt = IsAltHeld();
    // Alt is checked in one direction only: a binding that asks for it needs it, but one that does
    // not still fires with Alt held. The loop does not stop at a match, so several keys pressed in
    // one frame act in table order.
    for (const KeyBinding& binding : KeyBindings())
        if (engine::Input::GetKeyDown(binding.key) && (!binding.with_alt || alt)) Do(binding);
}

void DesktopKeys::OnDestroy() {
    // The time scale belongs to the engine and not to this component, so going away during a pause
    // without this would leave the clock stopped.
    if (paused_) engine::Time::timeScale = 1;
    Singleton::OnDestroy();
}

void DesktopKeys::Do(const KeyBinding& binding) {
    // The two filters add up: during a pause over an advertisement an action must pass both.
    // Fullscreen, for example, passes this one but is stopped by the next.
    if (paused_ && !WorksWhilePaused(binding.action)) return;
    if (AdOnScreen() && !WorksOverAnAdvertisement(binding.action)) return;
    switch (binding.action) {
        case KeyAction::CloseDialog:
            // With no dialog open, Escape does nothing.
            if (DialogExtension::IsDialogEnabled()) DialogExtension::RefreshDialog();
            break;
        case KeyAction::ToggleFullscreen:
            engine::Application::SetFullscreen(!engine::Application::isFullscreen());
            break;
        case KeyAction::ToggleMute:
            ToggleMute();
            break;
        case KeyAction::TogglePause:
            SetPaused(!paused_);
            break;
        case KeyAction::SaveScreenshot:
            SaveScreenshot();
            break;
        case KeyAction::SaveBugReport:
            BugReport::Save();
            break;
        case KeyAction::Click:
            Click(binding.button);
            break;
    }
}

// Only the start of a pause can be refused, by a held press; ending one always goes through. The
// veil and the inventory may be absent, and the clock is still switched.
void DesktopKeys::SetPaused(bool paused) {
    // A press held across the pause would be released behind the veil, unseen by the inventory.
    if (paused && engine::Input::GetMouseButton(0)) return;
    paused_ = paused;
    engine::Time::timeScale = paused ? 0 : 1;
    if (engine::GameObject* shown = veil.get()) shown->SetActive(paused);
    if (InventoryTouch* touch = InventoryTouch::Instance.get()) touch->set_enabled(!paused);
}

// Sound and music go off together, or come back together, as the settings dialog stores them.
void DesktopKeys::ToggleMute() {
    // True only when both are off. With sound on and music off the first press silences both, and
    // the next turns both on, so a mixed setting is not restored.
    const bool on = !Contains::IsSoundOn() && !Contains::IsMusicOn();
    Contains::SetIsSoundOn(on);
    Contains::SetIsMusicOn(on);
    SoundManagerExtension::SetStateSound(on);
    SoundManagerExtension::SetStateMusic(on);
    // An open settings dialog would otherwise go on showing the old state. The cast gives null
    // when no such dialog is found, and nothing is refreshed then.
    if (Dialog* dialogs = Dialog::Instance.get())
        if (auto* settings =
                dynamic_cast<Settings*>(dialogs->Find(DialogEnum::DialogId::Setting))) {
            settings->RefreshSound();
            settings->RefreshMusic();
        }
}

// Tries the numbers from 1 upwards, so a gap left by a deleted picture is filled first: with 0001
// and 0003 present it returns 0002. A name that cannot be checked is skipped. The folder need not
// exist yet, since nothing is created here.
std::optional<std::filesystem::path> DesktopKeys::NextScreenshotPath(
    const std::filesystem::path& data_folder) {
    const std::filesystem::path folder = data_folder / "screenshots";
    for (int number = 1; number <= kMostScreenshots; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%04d.png", number);
        std::error_code error;
        if (!std::filesystem::exists(folder / name, error) && !error) return folder / name;
    }
    return std::nullopt;
}

void DesktopKeys::SaveScreenshot() {
    const std::filesystem::path& data_folder = engine::Application::persistentDataPath();
    const std::optional<std::filesystem::path> path = NextScreenshotPath(data_folder);
    std::error_code error;
    // The returned bool is ignored because it is also false when the folder already exists, which
    // is normal from the second screenshot on; only the error code tells of a failure.
    if (path) std::filesystem::create_directories(path->parent_path(), error);
    // A missing path, a folder that could not be made and a failed capture all end in the same
    // message. The capture comes last, so it is tried only with a path in an existing folder.
    if (!path || error || !engine::Screenshot::Capture(*path)) {
        engine::Log("screenshot not saved in " + (data_folder / "screenshots").string());
        MessageExtension::DisplayMessage(AppLanguages::Text_Screenshot_Not_Saved);
        return;
    }
    engine::Log("screenshot saved: " + path->string());
    MessageExtension::DisplayMessage(TextFormat::Format(
        AppLanguages::Text_Screenshot_Saved, path->lexically_relative(data_folder).string()));
}

// As a tap on the button would: only when it shows, can be pressed and nothing covers it (a
// dialog, the tutorial's dimmed bubble, an advertisement).
void DesktopKeys::Click(std::string_view button) {
    if (Dialog::IsEnabled) return;
    engine::GameObject* object = engine::Find(button);
    // A button that is absent or covered makes the key do nothing, without a message.
    if (!object || !engine::UIEventSystem::TapReaches(*object)) return;
    if (auto* pressed = object->GetComponent<engine::Button>()) pressed->Click();
}
