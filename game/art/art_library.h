// The game's art and sound as engine assets: sprites, animation clips and synthesised audio
// clips, made once from content/art and content/sound and looked up by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "game/art/art_catalog.h"

class ArtLibrary {
  public:
    // The hero's body carries two children of these names; his clips move them with his hands.
    static constexpr const char* kWeaponHand = "WeaponHand";
    static constexpr const char* kShieldHand = "ShieldHand";

    // Reads content/art and content/sound under `content_folder` and makes every asset.
    // Answers the first fault (naming the file), or empty. Loading again does nothing.
    static engine::Result<void> Load(const std::string& content_folder);
    static bool IsLoaded();
    // Drops every asset; the next Load starts afresh.
    static void Reset();

    // A still picture: "icon_coin", "weapon_07", "item_box"; null for an unknown name.
    static std::shared_ptr<engine::Sprite> GetSprite(std::string_view name);
    // An item picture at the size it has in the hero's hands, its pivot on the grip.
    static std::shared_ptr<engine::Sprite> GetHeldSprite(std::string_view name);
    // Every still picture, by name, for views that look sprites up in an atlas.
    static std::shared_ptr<engine::SpriteAtlas> Atlas();
    // One clip of an animated art: ("hero", "attack"), ("boss_03", "walk"), ("fx_coin", "play").
    static std::shared_ptr<engine::AnimationClip> GetClip(std::string_view art,
                                                          std::string_view clip);
    // The first frame of a clip, for a still pose; null when there is none.
    static std::shared_ptr<engine::Sprite> GetFrame(std::string_view art, std::string_view clip);
    // "Fx_Coin" … (one per sound id) and "Background".
    static std::shared_ptr<engine::AudioClip> GetSound(std::string_view name);
    // A plain white square of one unit, for bars, panels and quads that are tinted.
    static std::shared_ptr<engine::Sprite> WhiteSprite();

    // The catalog behind the assets (landscapes, hands, item grips).
    static const ArtCatalog& Catalog();
};
