// The three transient overlays of the main screen.
#include "game/kit/messages/ui_message.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/flow/player_message.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"

namespace {
void Show(engine::GameObject* layer) {
    if (layer && !layer->activeSelf()) layer->SetActive(true);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}
}  // namespace

// Two chained tweens drive the pop: the first grows the panel, and its completion starts the
// second, which waits and then shrinks it. With a hold of 1 the layer is hidden about 1.2 seconds
// after the call: 0.1 in, 1 held, 0.1 out. Without a panel the layer is shown and nothing here
// hides it again.
void UIMessage::PopPanel(engine::GameObject* layer, engine::GameObject* panel, float hold) {
    if (panel) {
        engine::Transform& pop = panel->transform();
        pop.localScale = engine::Vector3::zero();
        // What is left of the previous pop goes, its pending hide included.
        engine::Tweens::Complete(&pop);
        // The callbacks run long after this call returns, so they keep a Ref they can test instead
        // of the raw pointer.
        engine::Ref<engine::GameObject> hide = layer;
        engine::DOScale(pop, 1, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(engine::UpdateType::Late)
            .OnComplete([&pop, hide, hold] {
                engine::DOScale(pop, 0, kPopSeconds)
                    .SetEase(engine::Ease::InBack)
                    .SetDelay(hold)
                    .SetUpdate(engine::UpdateType::Late)
                    .OnComplete([hide] {
                        if (hide && hide->activeSelf()) hide->SetActive(false);
                    });
            });
    }
    Show(layer);
}

void UIMessage::Awake() {
    Singleton::Awake();
    // Only the instance the singleton settled on takes the player messages; they arrive through
    // Say and so get the default hold.
    if (Instance.get() == this)
        PlayerMessage::Show(engine::Callback<std::string_view>::Bind(this, &UIMessage::Say));
}

void UIMessage::DisplayMessage(std::string_view message, float hold) {
    SetText(text_message, std::string(message));
    PopPanel(transform_ui_message.get(), panel_message.get(), hold);
}

void UIMessage::EnableLevelUp(int32_t level) {
    SetText(text_level_up, TextFormat::Format(AppLanguages::Text_level_up, level));
    PopPanel(transform_level_up.get(), panel_level_up.get(), kLevelUpHoldSeconds);
}

void UIMessage::EnableWarningBoss() {
    PopPanel(transform_warning_boss.get(), panel_warning_boss.get(), kWarningHoldSeconds);
}

// Unlike the other overlays this one has no timed hide: it stays up until CloseMessage.
void UIMessage::DisplayMessage(std::shared_ptr<engine::Sprite> icon, int32_t lvl,
                               std::string_view ability, float block_change, int32_t def,
                               int32_t min_damage, int32_t max_damage, int32_t hp) {
    // A second tap while the panel is still popping in must not refill it either.
    const bool opening =
        panel_information && engine::Tweens::IsTweening(&panel_information->transform());
    if (is_enabled_information || opening) return;
    if (icon_item) icon_item->sprite = std::move(icon);
    SetText(text_ability_message, std::string(ability));
    SetText(text_level, std::to_string(lvl));
    // The change comes as a fraction: 0.25 is shown as 25 percent.
    SetText(text_block_change, TextFormat::Format("{0}%", block_change * 100.0f));
    SetText(text_damage, TextFormat::Format("{0} - {1}", min_damage, max_damage));
    SetText(text_def, std::to_string(def));
    SetText(text_hp, std::to_string(hp));
    if (panel_information) {
        engine::Transform& pop = panel_information->transform();
        pop.localScale = engine::Vector3::zero();
        engine::DOScale(pop, 1, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(
                engine::Guarded(this, [](UIMessage& self) { self.is_enabled_information = true; }));
    } else {
        // With no panel there is no tween to set the flag, and CloseMessage would refuse to hide
        // the layer.
        is_enabled_information = true;
    }
    // Shown last, when the texts are filled and the panel is at zero scale, so the previous item
    // never flashes up.
    Show(transform_ui_information.get());
}

// Works only once the pop-in has finished, since the flag is set by its completion; a call during
// those 0.1 seconds changes nothing.
void UIMessage::CloseMessage() {
    if (!is_enabled_information) return;
    if (transform_ui_information && transform_ui_information->activeSelf())
        transform_ui_information->SetActive(false);
    is_enabled_information = false;
}
