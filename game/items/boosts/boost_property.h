// One row of the boost dialog: a boost with its price, bought with its currency or an
// advertisement, then active for its time and resting for its cool-down. The countdowns run on
// the boost clock, so a boost goes on and off while the dialog is closed.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_data.h"

class BoostProperty : public engine::Behaviour {
  public:
    enum class Phase { Available, Active, Cooling };

    // Scene data.
    engine::Ref<engine::Text> labelName;
    engine::Ref<engine::Text> txt_description_boost;
    engine::Ref<engine::Text> txt_price;
    engine::Ref<engine::Image> icon_boost;
    engine::Ref<engine::Image> icon_currency;
    engine::Ref<engine::Button> btn_buy;
    engine::Ref<engine::Button> btn_free;
    engine::Ref<engine::Text> txt_time;
    engine::Ref<engine::Text> txt_label_time;
    // Where the icon tables' names are looked up.
    std::shared_ptr<engine::SpriteAtlas> atlas;

    BoostData _boost_data;
    bool is_available = false;
    bool is_enabled = false;  // the dialog is shown: only then are countdown texts written

    void Init(const BoostData& data);
    void SetStateEnabled(bool value) { is_enabled = value; }
    void InteractBuy();
    void InteractFreeAds();
    void InteractFreeAds2();
    // The reward of an advertisement shown for this row.
    void OnBuyCompleted2();

    Phase phase() const { return phase_; }
    // Seconds the running countdown last reported; 0 while available.
    float time_left() const { return time_left_; }

  private:
    void StartBoost();
    void EndActive();
    void EndCooling();
    void ShowCountdown(float time);
    void SetInteractable(bool value);

    Phase phase_ = Phase::Available;
    float time_left_ = 0;
};
