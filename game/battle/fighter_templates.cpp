// Templates of the fighters: the hero with his hands, one template per normal enemy look and
// one per boss record.

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/templates.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/bitmap.h"
#include "game/art/art_library.h"
#include "game/art/boss_looks.h"
#include "game/battle/enemies/boss_enemies.h"
#include "game/battle/enemies/normal_enemies.h"
#include "game/battle/fighter_templates.h"
#include "game/battle/hero/player.h"
#include "game/battle/hud/hp_view.h"
#include "game/battle/hud/template_parts.h"
#include "game/core/data/tag_enum.h"
#include "game/framework/animation/animation_helper.h"
#include "game/framework/template_keys.h"
#include "game/kit/screen_layout.h"

namespace {

constexpr const char* kEnemyLooks[] = {"slime", "goblin", "bat", "skeleton", "mushroom", "wolf"};

// A contact box standing on the path, `width` wide and `height` tall.
void AddContactBox(engine::GameObject& object, float width, float height, TagEnum::TagId tag) {
    object.tag = std::string(TagEnum::GetKey(tag));
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = {width, height};
    box.offset = {0, height / 2};
}

// The art's size in world units once drawn at the characters' scale.
engine::Vector2 DrawnSize(const std::string& art) {
    const auto frame = ArtLibrary::GetFrame(art, "idle");
    return frame ? frame->worldSize() * kCharacterScale : engine::Vector2{2, 2};
}

engine::GameObject& BuildHero(engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject("Hero", parent);
    AddContactBox(root, 1.2f, 1.6f, TagEnum::TagId::Player);
    auto& player = root.AddComponent<Player>();

    engine::SpriteRenderer& body =
        MakeBody(root.transform(), ArtLibrary::GetFrame("hero", "idle"), SortingOrder::kHero);
    engine::GameObject& body_object = body.gameObject();
    auto& animator = body_object.AddComponent<engine::Animator>();
    for (const char* state : {"idle", "walk", "attack", "die"})
        animator.AddState(state, ArtLibrary::GetClip("hero", state));
    auto& helper = body_object.AddComponent<AnimationHelper>();
    helper.controller = &animator;
    auto& hit = body_object.AddComponent<engine::Animation>();
    if (auto clip = ArtLibrary::GetClip("hero", "hit")) hit.AddClip(clip, "hit");

    engine::GameObject& weapon =
        engine::CreateGameObject(ArtLibrary::kWeaponHand, &body_object.transform());
    engine::GameObject& shield =
        engine::CreateGameObject(ArtLibrary::kShieldHand, &body_object.transform());

    player.animation_helper = &helper;
    player.key_idle = "idle";
    player.key_attack = "attack";
    player.key_walk = "walk";
    player.key_die = "die";
    player.animation_source = &hit;
    player.key_get_hit = "hit";
    player.transform_render = &body_object;
    player.sprite_renderer = &body;
    player.hp_bar = &MakeHpBar(root.transform(), DrawnSize("hero").y + 0.15f);
    player.transformWeapon = &weapon;
    player.transformShield = &shield;
    return root;
}

// How high the art's topmost opaque pixel stands above the feet, in world units: a canvas can
// hold empty rows above the body (a boss's has room for its crown or horns), so its size would
// put the bar far above the head.
float VisibleHeight(const std::string& art) {
    const auto frame = ArtLibrary::GetFrame(art, "idle");
    const engine::Bitmap* pixels =
        frame && frame->texture ? frame->texture->pixels().get() : nullptr;
    if (!pixels || !(frame->pixelsPerUnit > 0)) return DrawnSize(art).y;
    const int top = TopOpaqueRow(*pixels);
    if (top == pixels->height) return DrawnSize(art).y;
    return static_cast<float>(pixels->height - top) / frame->pixelsPerUnit * kCharacterScale;
}

// Between the top of an enemy's body and the centre of its health bar.
constexpr float kHpBarGap = 0.45f;

template <class EnemyType>
engine::GameObject& BuildEnemy(const std::string& art, engine::Transform* parent) {
    engine::GameObject& root = engine::CreateGameObject(art, parent);
    const engine::Vector2 size = DrawnSize(art);
    AddContactBox(root, std::min(size.x * 0.55f, 2.0f), size.y * 0.6f, TagEnum::TagId::Enemy);
    auto& enemy = root.AddComponent<EnemyType>();

    engine::SpriteRenderer& body =
        MakeBody(root.transform(), ArtLibrary::GetFrame(art, "idle"), SortingOrder::kEnemy);
    auto& clips = body.gameObject().AddComponent<engine::Animation>();
    for (const char* name : {"idle", "hit", "attack"})
        if (auto clip = ArtLibrary::GetClip(art, name)) clips.AddClip(clip, name);

    enemy.render = &body;
    // A boss nearly as tall as the band has its bar over its head, not under the banner.
    HpView& hp = MakeHpBar(root.transform(), VisibleHeight(art) + kHpBarGap);
    engine::Vector3& bar = hp.transform_hp_bar->transform().localPosition;
    bar.y = std::min(bar.y, ScreenLayout::kHpBarTop - ScreenLayout::kPathY - hp.Size().y / 2);
    enemy.hp_view = &hp;
    enemy.animation_source = &clips;
    enemy.idle_animation_name = "idle";
    enemy.hit_animation_name = "hit";
    enemy.attack_animation_name = "attack";
    return root;
}

}  // namespace

std::vector<std::string> EnemyLooks() {
    std::vector<std::string> looks;
    for (const char* look : kEnemyLooks)
        if (ArtLibrary::GetClip(look, "idle")) looks.emplace_back(look);
    return looks;
}

void RegisterCharacterTemplates() {
    engine::Templates::Register(TemplateKeys::kHero, BuildHero);
    for (const std::string& look : EnemyLooks())
        engine::Templates::Register(TemplateKeys::Enemy(look),
                                    [look](engine::Transform* parent) -> engine::GameObject& {
                                        return BuildEnemy<NormalEnemies>(look, parent);
                                    });
    for (int i = 0; i < BossCount(); ++i) {
        const std::string art = BossArtName(i);
        engine::Templates::Register(TemplateKeys::Boss(i),
                                    [art](engine::Transform* parent) -> engine::GameObject& {
                                        return BuildEnemy<BossEnemies>(art, parent);
                                    });
    }
}

int BossCount() {
    return static_cast<int>(ArtLibrary::Catalog().bosses.size());
}
