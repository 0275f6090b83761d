// The message display: a short message that pops and vanishes, the boss warning, and the
// panel describing a tapped inventory item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/singleton.h"

class UIMessage : public Singleton<UIMessage> {
  public:
    engine::Ref<engine::GameObject> transform_ui_message;
    engine::Ref<engine::GameObject> panel_message;
    engine::Ref<engine::Text> text_message;
    engine::Ref<engine::GameObject> transform_ui_information;
    engine::Ref<engine::GameObject> panel_information;
    engine::Ref<engine::Text> text_ability_message;
    engine::Ref<engine::Text> text_damage;
    engine::Ref<engine::Text> text_def;
    engine::Ref<engine::Text> text_block_change;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Text> text_hp;
    engine::Ref<engine::Image> icon_item;
    engine::Ref<engine::GameObject> transform_warning_boss;
    engine::Ref<engine::GameObject> panel_warning_boss;
    engine::Ref<engine::GameObject> transform_level_up;
    engine::Ref<engine::GameObject> panel_level_up;
    engine::Ref<engine::Text> text_level_up;
    bool is_enabled_information = false;  // popped in and open

    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kMessageHoldSeconds = 1;
    static constexpr float kWarningHoldSeconds = 2;
    static constexpr float kLevelUpHoldSeconds = 1.5f;
    // A hint is a longer read than a refusal.
    static constexpr float kHintHoldSeconds = 2.5f;

    void DisplayMessage(std::string_view message, float hold = kMessageHoldSeconds);
    void EnableWarningBoss();
    void EnableLevelUp(int32_t level);
    void DisplayMessage(std::shared_ptr<engine::Sprite> icon, int32_t lvl, std::string_view ability,
                        float block_change, int32_t def, int32_t min_damage, int32_t max_damage,
                        int32_t hp);
    void CloseMessage();
    bool IsEnabledInformation() const { return is_enabled_information; }

  protected:
    void Awake() override;

  private:
    void Say(std::string_view message) { DisplayMessage(message); }
    // Pops the panel in, holds it, pops it out and hides the layer.
    static void PopPanel(engine::GameObject* layer, engine::GameObject* panel, float hold);
};
