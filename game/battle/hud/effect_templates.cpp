// Templates of the pooled effects (hits, smoke, flying coins and gems, floating numbers), the
// boost icon of the play overlay and the advertisement holder.

#include "game/battle/hud/effect_templates.h"
#include "engine/animation/animation.h"
#include "engine/assets/templates.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/battle/hud/fx_clip_player.h"
#include "game/battle/hud/template_parts.h"
#include "game/battle/hud/vfx_number_display.h"
#include "game/framework/pools/pool_fx.h"
#include "game/framework/pools/pool_global.h"
#include "game/framework/template_keys.h"

namespace {

using FxId = PoolEnums::PoolFxId;

// One row of the table below. The art name serves both as the key of the clip and as the name of
// the built object, so the same burst can stand for a critical hit, an unboxing and a merge, told
// apart by tint and size.
struct ClipEffect {
    FxId id;
    const char* art;
    const char* tint;
    float scale;
};
// Each effect is one of the drawn clips, tinted and sized for where it shows.
constexpr ClipEffect kClipEffects[] = {
    {FxId::fx_hit, "fx_hit_spark", "#ffffff", 1.5f},
    {FxId::fx_hit_critical, "fx_crit_burst", "#ffffff", 2.0f},
    {FxId::fx_smoke, "fx_smoke_puff", "#ffffff", 2.0f},
    {FxId::fx_gold, "fx_coin", "#ffffff", 1.2f},
    {FxId::fx_diamond, "fx_gem", "#ffffff", 1.2f},
    {FxId::fx_unbox, "fx_crit_burst", "#ffe48a", 1.6f},
    {FxId::fx_merge, "fx_crit_burst", "#9fe8ff", 1.6f},
    {FxId::fx_recover_hp, "fx_hit_spark", "#7dff8a", 1.5f},
};

// Numbers differ only in colour; the rest of their look is fixed in BuildNumberEffect.
struct NumberEffect {
    FxId id;
    const char* color;
};
constexpr NumberEffect kNumberEffects[] = {
    {FxId::fx_hit_damage_number, "#ffffff"},
    {FxId::fx_number_hp, "#6dff7a"},
};
constexpr float kNumberSize = 0.42f;

// Builds one object for the pool. Missing art doesn't stop it: the object then has no sprite, no
// clip and a duration of 0, but still carries its pool id.
engine::GameObject& BuildClipEffect(const ClipEffect& effect, engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject(effect.art, parent);
    root.transform().localScale = {effect.scale, effect.scale, 1};
    auto clip = ArtLibrary::GetClip(effect.art, "play");
    // Starts on the clip's first frame, so the renderer has a picture before the animation first
    // sets one. The clip is tested before its frames, and an empty clip gives no sprite.
    auto& renderer = root.AddComponent<engine::SpriteRenderer>(
        clip && !clip->frames.empty() ? clip->frames.front() : nullptr);
    renderer.color = engine::Color::FromHex(effect.tint);
    renderer.sortingOrder = SortingOrder::kEffect;
    auto& animation = root.AddComponent<engine::Animation>();
    if (clip) animation.AddClip(clip, "play");
    root.AddComponent<FxClipPlayer>().animation = &animation;
    auto& pool = root.AddComponent<PoolFxComponent>();
    // The same id the template is registered under, which ties the object to the pool it is taken
    // from.
    pool.id = effect.id;
    // Flying effects are handed back on arrival; the others when their clip has played.
    const bool flies = effect.id == FxId::fx_gold || effect.id == FxId::fx_diamond;
    // A timed return could pull a coin out of the air before its landing callback ran. So a
    // half-second coin clip gives 0 while a half-second hit clip gives 0.5; the clip's length is
    // read only when there is a clip.
    pool.duration = flies || !clip ? 0 : clip->length();
    return root;
}

// The display has to sit on the root itself: BattleEffects looks for it there and sends an object
// without one back unseen. The text is left empty here, as the value is known only when the number
// is shown.
engine::GameObject& BuildNumberEffect(const NumberEffect& effect, engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject(TemplateKeys::Fx(effect.id), parent);
    auto& text = root.AddComponent<engine::WorldText>();
    text.color = engine::Color::FromHex(effect.color);
    text.fontSize = kNumberSize;
    text.bold = true;
    text.sortingOrder = SortingOrder::kNumber;
    auto& pool = root.AddComponent<PoolFxComponent>();
    pool.id = effect.id;
    auto& display = root.AddComponent<VFXNumberDisplay>();
    // Both links point to components of this same root, so they last as long as the display that
    // uses them.
    display.pool = &pool;
    display.text_number = &text;
    return root;
}

engine::GameObject& BuildBoostIcon(engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject("Boost_Icon", parent);
    root.AddComponent<engine::RectTransform>().sizeDelta = {0.6f, 0.6f};
    // The icon is only a picture, so touches pass through it to whatever lies beneath.
    root.AddComponent<engine::Image>().raycastTarget = false;
    root.AddComponent<PoolGlobalComponent>().id = PoolEnums::PoolGlobalId::Boost_Icon;
    return root;
}

}  // namespace

// Stores builders and creates no effect yet, so it has to run before the first effect is asked
// for.
void RegisterEffectTemplates() {
    // Each builder keeps its own copy of the row; the strings in it are literals, which last for
    // the whole program.
    for (const ClipEffect& effect : kClipEffects)
        engine::Templates::Register(TemplateKeys::Fx(effect.id),
                                    [effect](engine::Transform* parent) -> engine::GameObject& {
                                        return BuildClipEffect(effect, parent);
                                    });
    // These keys come from the same function as those above, so an id belongs in one table only;
    // in both, two builders would claim one key.
    for (const NumberEffect& effect : kNumberEffects)
        engine::Templates::Register(TemplateKeys::Fx(effect.id),
                                    [effect](engine::Transform* parent) -> engine::GameObject& {
                                        return BuildNumberEffect(effect, parent);
                                    });
    engine::Templates::Register(TemplateKeys::Global(PoolEnums::PoolGlobalId::Boost_Icon),
                                BuildBoostIcon);
    // Nothing shows advertisements yet: the holder is an empty marker that the interstitial's
    // listener replaces for each new hero.
    engine::Templates::Register(
        TemplateKeys::kAdHolder, [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = engine::CreateGameObject(TemplateKeys::kAdHolder, parent);
            root.tag = TemplateKeys::kAdHolder;
            return root;
        });
}
