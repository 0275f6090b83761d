/*
 * Builds the settings dialog row by row and binds each control to a Settings component. The
 * helpers make a switch with its mark and name, and for sound and music a slider as well; their
 * results are stored in the component before any listener can need them. Button presses go to the
 * Interact methods and slider changes to the OnValue methods. At the end the rows are filled from
 * the stored preferences, while the version text waits for Settings::Enable.
 */
#include "game/ui/settings/settings_layout.h"

#include <functional>
#include <string>

#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/ui/bug_report/bug_report.h"
#include "game/ui/settings/settings.h"
#include "game/ui/settings/transfer/save_transfer_layout.h"

namespace {

using engine::Color;

const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kVersionColor = Color::FromHex("#B8AA92");
// The switches span -4.05 to -3.15, which leaves 0.35 before the names begin at kNameX.
constexpr float kSwitchX = -3.6f, kSwitchSize = 0.9f;
// A name starts here; a row without a slider has the rest of the panel's width for it.
constexpr float kNameX = -2.8f, kNameWidth = 1.7f, kWideNameWidth = 6.3f;
constexpr float kSliderX = 1.6f;
constexpr engine::Vector2 kSliderSize{4.4f, 0.42f};
// Larger than the groove's height of 0.42, so the handle stands out above and below it.
constexpr float kHandleSize = 0.62f;
// Export and import at the row's ends, clear of the page buttons between them.
constexpr float kTransferX = 2.62f, kTransferY = -1.28f, kTransferTextSize = 0.44f;
// At 2.9 wide around 2.62 a button's inner edge is at 1.17. The page buttons reach 0.7 + 0.43 =
// 1.13, so only 0.04 is left and neither can grow alone.
constexpr engine::Vector2 kTransferSize{2.9f, 0.72f};

// Stretched over its parent; the slider moves the right edge (a fill) or both (a handle).
engine::RectTransform& Stretch(engine::GameObject& object) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    // Anchors at opposite corners tie the size to the parent; with a zero sizeDelta there is no
    // margin, so the size the image was made with no longer counts.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    rect.set_anchoredPosition({0, 0});
    return rect;
}

// Carries the two parts that Settings must keep from a finished row. Both pointers refer to
// objects of the scene; the row owns neither.
struct Row {
    engine::GameObject* mark = nullptr;
    engine::Slider* slider = nullptr;
};

// A switch with its off mark and the row's name; the mark is handed back.
engine::GameObject& MakeSwitch(engine::Transform& panel, const std::string& handler,
                               const std::string& part, float y, const char* icon,
                               std::string_view name, float name_width,
                               std::function<void()> on_switch) {
    // The switch's picture is the same on and off; its state is told only by the mark laid over
    // it.
    engine::Button& button =
        UIBuild::MakeButton(handler, panel, {kSwitchX, y}, {kSwitchSize, kSwitchSize},
                            ArtLibrary::GetSprite(icon), on_switch);
    engine::Image& mark =
        UIBuild::MakeImage("Check" + part, button.transform(), {0, 0}, {kSwitchSize, kSwitchSize},
                           ArtLibrary::GetSprite("mark_off"));
    mark.raycastTarget = false;  // the press is the switch's
    // The position is the label's centre, so half the width is added to keep the left edge at
    // kNameX: a width of 1.7 gives -1.95, and 6.3 gives 0.35.
    engine::Text& label =
        UIBuild::MakeText("Name" + part, panel, {kNameX + name_width / 2, y}, {name_width, 0.5f},
                          std::string(name), ScreenLayout::kMinTextSize, true, kNameColor);
    // Names of different lengths then begin at the same place instead of being centred in their
    // boxes.
    label.alignment = engine::TextAnchor::MiddleLeft;
    return mark.gameObject();
}

// A switch with its off mark, the row's name and its volume slider.
Row MakeRow(engine::Transform& panel, const std::string& channel, float y, const char* icon,
            std::string_view name, std::function<void()> on_switch) {
    Row row;
    // The channel's name goes into the object names: "Sound" gives InteractMuteSound, CheckSound,
    // NameSound and SliderSound. Anything that finds these objects by name depends on it.
    row.mark =
        &MakeSwitch(panel, "InteractMute" + channel, channel, y, icon, name, kNameWidth, on_switch);

    // The groove takes the presses, so a drag anywhere along it sets the volume.
    engine::Image& track = UIBuild::MakeImage("Slider" + channel, panel, {kSliderX, y}, kSliderSize,
                                              ArtLibrary::GetSprite("slider_track"));
    track.raycastTarget = true;
    // The slider sits on the groove itself, the object that takes the presses; fill and handle are
    // its children and let presses through.
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    engine::Image& fill = UIBuild::MakeImage("Fill", track.transform(), {0, 0}, kSliderSize,
                                             ArtLibrary::GetSprite("slider_fill"));
    fill.raycastTarget = false;
    slider.fillRect = &Stretch(fill.gameObject());
    engine::Image& handle =
        UIBuild::MakeImage("Handle", track.transform(), {0, 0}, {kHandleSize, kHandleSize},
                           ArtLibrary::GetSprite("slider_handle"));
    handle.raycastTarget = false;
    auto& handle_rect = *handle.gameObject().GetComponent<engine::RectTransform>();
    // Both anchors are the same point, the middle of the right edge, so the handle keeps its own
    // size instead of stretching as the fill does. It starts at the full end until the slider
    // places it.
    handle_rect.SetAnchors({1, 0.5f}, {1, 0.5f});
    handle_rect.set_anchoredPosition({0, 0});
    slider.handleRect = &handle_rect;
    row.slider = &slider;
    return row;
}

}  // namespace

DialogBase& BuildSettingsDialog(engine::GameObject& holder, engine::Transform& panel) {
    auto& settings = holder.AddComponent<Settings>();
    // The addresses are copied into the component, which opens them later; the same strings decide
    // below whether the page buttons are shown.
    const GameSettings& links = AppManager::Data().settings;
    settings.link_facebook_fanPage = links.link_facebook_fanPage;
    settings.link_twitter_fanPage = links.link_twitter_fanPage;

    // The rows are 1.1 apart: 1.9, 0.8 and then -0.3 for the automatic boss call.
    const Row sound = MakeRow(panel, "Sound", 1.9f, "button_sound", AppLanguages::Text_sound,
                              engine::Guarded(&settings, &Settings::InteractMuteSound));
    settings.transform_check_sound = sound.mark;
    settings.slider_sound = sound.slider;
    // The value passed by the slider is ignored: OnValueSoundChanged reads it from slider_sound,
    // which is why that reference is set first.
    const auto sound_changed =
        engine::Guarded(&settings, [](Settings& self, float) { self.OnValueSoundChanged(); });
    sound.slider->onValueChanged.AddListener(sound_changed).Detach();

    const Row music = MakeRow(panel, "Music", 0.8f, "button_music", AppLanguages::Text_music,
                              engine::Guarded(&settings, &Settings::InteractMuteMusic));
    settings.transform_check_music = music.mark;
    settings.slider_music = music.slider;
    const auto music_changed =
        engine::Guarded(&settings, [](Settings& self, float) { self.OnValueMusicChanged(); });
    music.slider->onValueChanged.AddListener(music_changed).Detach();

    // This row has no slider, so its name may take the wide box, from -2.8 to 3.5, and only the
    // mark has to be kept.
    settings.transform_check_auto_boss = &MakeSwitch(
        panel, "InteractAutoBoss", "AutoBoss", -0.3f, "button_boss", AppLanguages::Text_auto_boss,
        kWideNameWidth, engine::Guarded(&settings, &Settings::InteractAutoBoss));

    // A page button shows only once the game's settings name its page.
    UIBuild::MakeButton("InteractFacebook", panel, {-0.7f, -1.28f}, {0.86f, 0.86f},
                        ArtLibrary::GetSprite("button_fan_page"),
                        engine::Guarded(&settings, &Settings::InteractFacebook))
        .gameObject()
        .SetActive(!links.link_facebook_fanPage.empty());
    // Built even without an address and merely switched off, so the object exists in either case.
    UIBuild::MakeButton("InteractTwitter", panel, {0.7f, -1.28f}, {0.86f, 0.86f},
                        ArtLibrary::GetSprite("button_news_page"),
                        engine::Guarded(&settings, &Settings::InteractTwitter))
        .gameObject()
        .SetActive(!links.link_twitter_fanPage.empty());

    // Moving the save, in a row of its own beside the page buttons' middle.
    settings.save_transfer = &BuildSaveTransfer();
    // Both buttons differ only in name, side, text and the method called, which is passed as a
    // member pointer and bound to the component here.
    const auto transfer_button = [&](const char* handler, float x, std::string_view text,
                                     void (Settings::*interact)()) {
        engine::Button& button = UIBuild::MakeButton(handler, panel, {x, kTransferY}, kTransferSize,
                                                     ArtLibrary::GetSprite("button_watch"),
                                                     engine::Guarded(&settings, interact));
        UIBuild::MakeText("Label", button.transform(), {0, 0.02f}, kTransferSize, std::string(text),
                          kTransferTextSize, true, kNameColor);
    };
    transfer_button("InteractExportSave", -kTransferX, AppLanguages::Text_export_save,
                    &Settings::InteractExportSave);
    transfer_button("InteractImportSave", kTransferX, AppLanguages::Text_import_save,
                    &Settings::InteractImportSave);

    // Its lower edge is at -2.08 - 0.3 = -2.38, just above the version text, whose box starts at
    // -2.40.
    engine::Button& reset =
        UIBuild::MakeButton("ClearAllPreferences", panel, {0, -2.08f}, {4.0f, 0.6f},
                            ArtLibrary::GetSprite("button_watch"),
                            engine::Guarded(&settings, &Settings::InteractClearAllPreferences));
    UIBuild::MakeText("Label", reset.transform(), {0, 0.02f}, {3.7f, 0.5f},
                      std::string(AppLanguages::Text_reset_ad_choice), ScreenLayout::kMinTextSize,
                      true, kNameColor);

    // Fits in the corner beside two neighbours: it begins at 3.0 - 0.9 = 2.1, while the reset
    // button and the version text both end at 2.0.
    engine::Button& bug_report =
        UIBuild::MakeButton("InteractBugReport", panel, {3.0f, -2.54f}, {1.8f, 0.48f},
                            ArtLibrary::GetSprite("button_watch"),
                            engine::Guarded(&settings, &Settings::InteractBugReport));
    UIBuild::MakeText("Label", bug_report.transform(), {0, 0.02f}, {1.7f, 0.46f},
                      std::string(AppLanguages::Text_Bug_Report), ScreenLayout::kMinTextSize, true,
                      kNameColor);
    // Where bug reports are not available the button is hidden, and its place stays empty.
    bug_report.gameObject().SetActive(BugReport::kAvailable);

    // Empty for now: Settings::Enable writes the version at each opening, through this reference.
    settings.label_version = &UIBuild::MakeText("Version", panel, {0, -2.62f}, {4.0f, 0.44f}, "",
                                                ScreenLayout::kMinTextSize, false, kVersionColor);
    // Filled now too, so a dialog never shows an empty row before it first opens.
    settings.RefreshSound();
    settings.RefreshMusic();
    settings.RefreshAutoBoss();
    return settings;
}
