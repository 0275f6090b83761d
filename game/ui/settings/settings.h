// The settings dialog: sound and music switched on and off, their volumes, the automatic boss
// call, the game's two social pages, moving the save out and in, and the version. It keeps nothing
// itself: every change goes to the preferences store at once and to the sound manager when there is
// one, so it survives a restart.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/ui/settings/transfer/save_transfer.h"

class Settings : public DialogBase {
  public:
    // Scene data. A mark shows exactly while its channel is off.
    engine::Ref<engine::GameObject> transform_check_sound;
    engine::Ref<engine::GameObject> transform_check_music;
    engine::Ref<engine::GameObject> transform_check_auto_boss;
    engine::Ref<engine::Slider> slider_sound;
    engine::Ref<engine::Slider> slider_music;
    // The game's own addresses, from its settings; nothing else is ever opened from here.
    std::string link_facebook_fanPage;
    std::string link_twitter_fanPage;
    engine::Ref<engine::Text> label_version;
    // The panel the save is exported and imported through.
    engine::Ref<SaveTransfer> save_transfer;

    void Enable() override;

    void InteractMuteSound();
    void InteractMuteMusic();
    // The boss is called as soon as the kill quota is full (the play overlay does it).
    void InteractAutoBoss();
    void OnValueSoundChanged();
    void OnValueMusicChanged();
    void InteractFacebook();
    void InteractTwitter();
    // Forgets the ad-personalisation answer, so the question comes again.
    void InteractClearAllPreferences();
    void InteractExportSave();
    void InteractImportSave();
    // Writes the session's last minutes, the screen and the log for a bug report.
    void InteractBugReport();

    void RefreshSound();
    void RefreshMusic();
    void RefreshAutoBoss();

  private:
    void OpenPage(const std::string& url);
};
