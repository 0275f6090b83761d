/*
 * Builds the canvas that carries the DesktopKeys component and, under it, the pause veil with its
 * plate and two texts. The component is handed the veil's object, which it switches on and off
 * with the pause.
 */
#include "game/ui/desktop_keys/desktop_keys_layout.h"

#include <string>

#include "game/art/art_library.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/desktop_keys/desktop_keys.h"

namespace {

// Above everything, the advertisements' samples too: nothing plays while paused, and the veil
// says why the screen stands.
constexpr int kVeilSortingOrder = 2100;

}  // namespace

DesktopKeys& BuildDesktopKeys() {
    engine::GameObject& canvas = UIBuild::MakeCanvas("DesktopKeys", nullptr, kVeilSortingOrder);
    // Placed on the canvas and not on the veil, so the object that reads the keys stays active
    // while the veil is hidden.
    auto& keys = canvas.AddComponent<DesktopKeys>();
    // The veil takes every tap: nothing under it plays while paused.
    engine::Image& veil =
        UIBuild::MakeImage("PausedVeil", canvas.transform(), {0, 0},
                           {ScreenLayout::kCoverWidth, ScreenLayout::kCoverHeight},
                           ArtLibrary::WhiteSprite(), engine::Color{0.04f, 0.05f, 0.09f, 0.72f});
    // The plate and the hint are children of the veil, so switching that one object shows or hides
    // them all. The plate's lower edge is at 0.45 and the hint's upper edge at 0.15, which keeps
    // them apart.
    engine::Image& plate = UIBuild::MakeImage("Plate", veil.transform(), {0, 1.2f}, {4.6f, 1.5f},
                                              ArtLibrary::GetSprite("button_plain"),
                                              engine::Color{0.42f, 0.36f, 0.32f, 1});
    UIBuild::MakeText("Text", plate.transform(), {0, 0.04f}, {4.2f, 1.2f},
                      std::string(AppLanguages::Text_Paused), 0.7f, true,
                      engine::Color::FromHex("#ffd34d"));
    UIBuild::MakeText("Hint", veil.transform(), {0, -0.2f}, {7, 0.7f},
                      std::string(AppLanguages::Text_Paused_Hint), ScreenLayout::kMinTextSize,
                      false, engine::Color{0.9f, 0.9f, 0.95f, 1});
    veil.raycastTarget = true;
    // Starts hidden to agree with paused_, which starts false.
    veil.gameObject().SetActive(false);
    keys.veil = &veil.gameObject();
    return keys;
}
