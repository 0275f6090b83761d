// The play overlay: level, kill progress, boss notice and running-boost icons.
#include "game/ui/main_screen/ui_play.h"

#include "engine/tween/component_tweens.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/events/action_events.h"
#include "game/core/state/contains.h"
#include "game/core/texts/app_languages.h"
#include "game/core/texts/text_format.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/framework/pools/pool_global.h"
#include "game/kit/messages/message_extension.h"
#include "game/sound/sound_manager.h"

// Clears the list before subscribing, so the boost events start from an empty row.
void UIPlay::Awake() {
    boost_display.clear();
    on_refresh_boost_ = ActionExtension::RegisterActionEvent(this, &UIPlay::EventBoost);
}

void UIPlay::Update() {
    // The setting is read only while the notice is up, not every frame.
    if (is_enabled_release_boss || !tf_boss_notice || !tf_boss_notice->activeSelf()) return;
    // CallBoss sets is_enabled_release_boss, so the next frame stops at the first check and one
    // notice leads to one automatic call.
    if (Contains::IsAutoBossOn()) CallBoss();
}

// The subscriptions are kept in fields; a second call overwrites them with those of the new
// battle.
void UIPlay::Listen(GameManager& battle) {
    on_level_changed_ = battle.on_level_changed.Subscribe(
        engine::Callback<int32_t>::Bind(this, &UIPlay::UpdateLevel));
    on_kills_changed_ = battle.on_kills_changed.Subscribe(
        engine::Callback<int32_t, int32_t>::Bind(this, &UIPlay::ShowKills));
    on_boss_ready_ =
        battle.on_boss_ready.Subscribe(engine::Callback<bool>::Bind(this, &UIPlay::ShowBossNotice));
}

// The counts become floats so that the division in UpdateProcess keeps its fraction: 3 of 10 fills
// 0.3, where integers would give 0.
void UIPlay::ShowKills(int32_t kills, int32_t quota) {
    UpdateProcess(static_cast<float>(kills), static_cast<float>(quota), true);
}

void UIPlay::ShowBossNotice(bool ready) {
    if (ready)
        EnableNoticeBoss();
    else
        DisableNoticeBoss();
}

void UIPlay::UpdateLevel(int32_t level) {
    if (txt_lvl_process) txt_lvl_process->text = TextFormat::Format(AppLanguages::Text_lvl, level);
}

// The text changes at once, while the bar, if animated, slides to the new share over
// kProcessSeconds.
void UIPlay::UpdateProcess(float value, float max_value, bool is_use_animation) {
    if (txt_kills)
        txt_kills->text = TextFormat::Format(AppLanguages::Text_kills, static_cast<int32_t>(value),
                                             static_cast<int32_t>(max_value));
    if (!img_lvl_process_bar) return;
    engine::Image& bar = *img_lvl_process_bar;
    const float fill = value / max_value;
    if (!is_use_animation) {
        bar.fillAmount = fill;
        return;
    }
    // Finishes the running slide first, so two tweens don't write fillAmount together. If a slide
    // to 0.4 is under way when 0.5 arrives, the bar jumps to 0.4 and slides on from there.
    engine::Tweens::Complete(&bar);
    engine::DOFillAmount(bar, fill, kProcessSeconds);
}

// Clears the flag even if the notice is already showing, so the boss can be called again.
void UIPlay::EnableNoticeBoss() {
    if (tf_boss_notice && !tf_boss_notice->activeSelf()) tf_boss_notice->SetActive(true);
    is_enabled_release_boss = false;
}

// Sets the flag even when the notice object is missing, so CallBoss is blocked either way.
void UIPlay::DisableNoticeBoss() {
    if (tf_boss_notice && tf_boss_notice->activeSelf()) tf_boss_notice->SetActive(false);
    is_enabled_release_boss = true;
}

engine::Vector3 UIPlay::GetPositionIconBoss() const {
    return tf_boss_notice ? tf_boss_notice->transform().position() : engine::Vector3::zero();
}

void UIPlay::InteractReleaseBoss() {
    // Checked here as well as in CallBoss, so a press that calls nothing makes no sound.
    if (is_enabled_release_boss) return;
    CallBoss();
    SoundManagerExtension::PlayAudioSound(AudioEnums::SoundId::Fx_Touch_Button);
}

void UIPlay::CallBoss() {
    if (is_enabled_release_boss) return;
    // Closes the notice before the battle is told, so a repeated call returns at the check above.
    DisableNoticeBoss();
    if (GameManager* manager = GameManager::Instance.get()) {
        manager->EnableBoss();
        // The boss steps in only once the enemy in the way is beaten.
        if (manager->HasEnemy())
            MessageExtension::DisplayMessage(AppLanguages::Text_boss_after_fight);
    }
}

// Brings the row in line with the boost's current state rather than with the event: a running
// boost gains an icon if it has none, a stopped one loses its icon, and a repeated event changes
// nothing.
void UIPlay::EventBoost(const ActionEvents::RefreshBoost& event) {
    const int32_t id = event.boost_id;
    const bool on = Contains::isBoostOn(id);
    for (size_t i = 0; i < boost_display.size(); ++i) {
        if (boost_display[i].id != id) continue;
        if (!on) RemoveBoostIcon(i);
        // Ids are unique in the list, and a removal shifts the later entries, so the loop must not
        // go on.
        return;
    }
    if (on) AddBoostIcon(id);
}

// The index must lie within boost_display. The entry is erased even if its icon is already gone.
void UIPlay::RemoveBoostIcon(size_t index) {
    if (engine::GameObject* icon = boost_display[index].boost_transform.get()) {
        if (auto* pooled = icon->GetComponent<PoolComponent>())
            pooled->ReturnPools();
        else
            engine::Destroy(icon);
    }
    boost_display.erase(boost_display.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIPlay::AddBoostIcon(int32_t id) {
    engine::GameObject* icon =
        PoolGlobalExtension::GetPool(PoolEnums::PoolGlobalId::Boost_Icon, false);
    // No entry is stored without an icon, so a later event for the same running boost tries again.
    if (!icon) return;
    auto* image = icon->GetComponent<engine::Image>();
    if (!image) return;
    const std::string* name = boost_sub_image.GetIcon(id);
    // Written even when no sprite is found, so a reused icon does not keep the picture of an
    // earlier boost.
    image->sprite = name && boost_atlas ? boost_atlas->GetSprite(*name) : nullptr;
    if (transform_boost) icon->transform().SetParent(&transform_boost->transform(), false);
    icon->transform().localScale = engine::Vector3::one();
    icon->SetActive(true);
    // Recorded last: this entry is what lets EventBoost find the icon again and avoid a second
    // one.
    boost_display.push_back({id, icon});
}
