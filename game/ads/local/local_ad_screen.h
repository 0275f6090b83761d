// What the local provider draws: the full-screen sample with its countdown, close and skip
// buttons, and the banner strip. It drives the stage with the frame's game time and shows what
// the stage holds. While a sample shows it holds the screen as a dialog does, so the inventory
// under it takes no press either. It goes when its stage does.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/local/local_ad_stage.h"
#include "game/kit/dialogs/screen_hold.h"

// Whether a sample shows its close button, its countdown over, as the player sees it.
bool LocalAdCloseShown();

class LocalAdScreen : public engine::Behaviour {
  public:
    std::weak_ptr<ads::local::LocalAdStage> stage;

    engine::Ref<engine::GameObject> screen;  // the full-screen sample
    engine::Ref<engine::Text> text_kind;
    engine::Ref<engine::Text> text_footer;
    engine::Ref<engine::Image> img_close;  // the countdown badge, then the close button
    engine::Ref<engine::Text> text_countdown;
    engine::Ref<engine::Image> img_progress;
    engine::Ref<engine::GameObject> button_skip;
    engine::Ref<engine::GameObject> banner;

    std::shared_ptr<engine::Sprite> sprite_countdown, sprite_close;

    void InteractCloseAd();
    void InteractSkipAd();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Present(const ads::local::LocalAdStage& stage);

    ScreenHold hold_;
    int seconds_shown_ = -1;
    std::optional<ads::local::AdKind> kind_shown_;
};
