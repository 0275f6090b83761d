/*
 * Connects the settings dialog's controls to the stored preferences and to the sound manager. A
 * switch flips the stored value, then redraws its mark from the store, so what is shown follows
 * what was stored. Sliders work the other way round: the widget's value is passed to the sound
 * manager and then stored. The remaining buttons hand over to the platform, the consent code, the
 * save transfer or the bug report.
 */
#include "game/ui/settings/settings.h"

#include "engine/app/application.h"
#include "engine/platform/platform.h"
#include "game/ads/consent/consent_extension.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/sound/sound_manager.h"
#include "game/ui/bug_report/bug_report.h"

namespace {

// The mark means "off", hence the negation. A mark that is not set is passed over.
void ShowMark(const engine::Ref<engine::GameObject>& mark, bool channel_on) {
    if (engine::GameObject* object = mark.get()) object->SetActive(!channel_on);
}

void PlayClick() {
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

}  // namespace

// Reads everything again at each opening, so changes made elsewhere since the last one are shown.
void Settings::Enable() {
    DialogBase::Enable();
    if (label_version)
        label_version->text =
            TextFormat::Format(AppLanguages::version_label, engine::Application::version());
    RefreshMusic();
    RefreshSound();
    RefreshAutoBoss();
}

void Settings::RefreshSound() {
    ShowMark(transform_check_sound, Contains::IsSoundOn());
    // Without notifying: showing the stored volume is not a change to store again.
    if (engine::Slider* slider = slider_sound.get())
        slider->SetValueWithoutNotify(Contains::SoundMount());
}

void Settings::RefreshMusic() {
    ShowMark(transform_check_music, Contains::IsMusicOn());
    // Set without notifying for the same reason as the sound slider: a notification would run
    // OnValueMusicChanged and store the value again.
    if (engine::Slider* slider = slider_music.get())
        slider->SetValueWithoutNotify(Contains::MusicMount());
}

void Settings::RefreshAutoBoss() {
    ShowMark(transform_check_auto_boss, Contains::IsAutoBossOn());
}

// The stored value is flipped first because both the mark and the sound manager are given what is
// read back from it. The click comes last, after the sound manager has the new state.
void Settings::InteractMuteSound() {
    Contains::SetIsSoundOn(!Contains::IsSoundOn());
    RefreshSound();
    SoundManagerExtension::SetStateSound(Contains::IsSoundOn());
    PlayClick();
}

void Settings::InteractMuteMusic() {
    Contains::SetIsMusicOn(!Contains::IsMusicOn());
    RefreshMusic();
    SoundManagerExtension::SetStateMusic(Contains::IsMusicOn());
    PlayClick();
}

// Only the preference changes here; no boss is called by the press itself.
void Settings::InteractAutoBoss() {
    Contains::SetIsAutoBossOn(!Contains::IsAutoBossOn());
    RefreshAutoBoss();
    PlayClick();
}

// Runs as the slider's change listener, so it is called repeatedly during a drag and stores each
// value. The on/off switch is left as it is.
void Settings::OnValueSoundChanged() {
    const engine::Slider* slider = slider_sound.get();
    if (!slider) return;
    SoundManagerExtension::SetVolumeSound(slider->value(), false);
    Contains::SetSoundMount(slider->value());
}

void Settings::OnValueMusicChanged() {
    const engine::Slider* slider = slider_music.get();
    if (!slider) return;
    SoundManagerExtension::SetVolumeMusic(slider->value(), false);
    Contains::SetMusicMount(slider->value());
}

void Settings::InteractFacebook() {
    OpenPage(link_facebook_fanPage);
}

void Settings::InteractTwitter() {
    OpenPage(link_twitter_fanPage);
}

void Settings::InteractClearAllPreferences() {
    ConsentExtension::ClearAllPreferences();
    PlayClick();
}

void Settings::InteractExportSave() {
    // Without a transfer panel the press does nothing. Export and import share this panel and
    // differ only in the way passed to Begin.
    if (SaveTransfer* transfer = save_transfer.get()) transfer->Begin(SaveTransfer::Way::Export);
}

void Settings::InteractImportSave() {
    if (SaveTransfer* transfer = save_transfer.get()) transfer->Begin(SaveTransfer::Way::Import);
}

void Settings::InteractBugReport() {
    PlayClick();
    BugReport::Save();
}

void Settings::OpenPage(const std::string& url) {
    engine::Platform::Current().OpenURL(url);
    PlayClick();
}
