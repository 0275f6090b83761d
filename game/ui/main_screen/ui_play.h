// The play overlay: level label, kill progress bar, the boss notice that calls the boss (by
// itself when the settings say so), and one icon per running boost. The first three follow the
// battle's signals.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/icon_tables.h"
#include "game/core/events/action_events.h"

class GameManager;

class UIPlay : public engine::Behaviour {
  public:
    struct BoostDisplay {
        int32_t id = 0;  // BoostEnum::BoostId
        engine::Ref<engine::GameObject> boost_transform;
    };

    engine::Ref<engine::Image> img_lvl_process_bar;
    engine::Ref<engine::GameObject> tf_boss_notice;
    engine::Ref<engine::Text> txt_lvl_process;
    engine::Ref<engine::Text> txt_kills;  // "kills/quota" over the bar
    engine::Ref<engine::GameObject> transform_boost;
    BoostImage boost_sub_image;
    // Where the names of boost_sub_image are looked up.
    std::shared_ptr<engine::SpriteAtlas> boost_atlas;
    bool is_enabled_release_boss = false;  // true: the notice can not call the boss
    std::vector<BoostDisplay> boost_display;

    static constexpr float kProcessSeconds = 0.2f;

    void UpdateLevel(int32_t level);
    void UpdateProcess(float value, float max_value, bool is_use_animation);
    void EnableNoticeBoss();
    void DisableNoticeBoss();
    bool IsBossEnabled() const { return is_enabled_release_boss; }
    engine::Vector3 GetPositionIconBoss() const;
    void InteractReleaseBoss();
    // What the notice's press does, but the press's own sound.
    void CallBoss();
    void EventBoost(const ActionEvents::RefreshBoost& event);
    // Shows the battle's level, kills and boss notice from now on.
    void Listen(GameManager& battle);

    void Awake() override;
    void Update() override;

  private:
    void ShowKills(int32_t kills, int32_t quota);
    void ShowBossNotice(bool ready);
    void RemoveBoostIcon(size_t index);
    void AddBoostIcon(int32_t id);

    engine::Subscription on_refresh_boost_;
    engine::Subscription on_level_changed_, on_kills_changed_, on_boss_ready_;
};
