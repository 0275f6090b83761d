// The base of every inventory node (items and boxes): its level, resting place for hit tests,
// look, and the stat getters that items answer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game/core/data/equipment_data.h"
#include "game/framework/animation/fit_sprite_render.h"

class INode : public engine::Behaviour {
  public:
    // Scene data, set by the template.
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<FitSpriteRender> fitSprite;
    // The level number over an item's icon; boxes have none.
    engine::Ref<engine::WorldText> level_label;

    // The object's instance id, fixed once: pooling keeps it.
    int32_t index = 0;
    // Resting place in world units; hit tests use it, the drawn place may differ while dragged.
    engine::Vector2 position;
    int32_t level = 0;
    bool is_busy = false;

    INode();

    virtual void Init(int32_t level);
    virtual int32_t GetMinDamage() const { return 0; }
    virtual int32_t GetMaxDamage() const { return 0; }
    virtual int32_t GetHp() const { return 0; }
    virtual float GetBlockChange() const { return 0; }
    virtual int32_t GetDef() const { return 0; }
    virtual const std::vector<Ability>* GetAbility() const { return nullptr; }
    virtual void TouchBusy() {}
    virtual void ReturnToPools() {}

    void SetPosition(engine::Vector2 p) { position = p; }
    // The drawn (world) place.
    void SetRendererPosition(engine::Vector3 p);
    engine::Vector3 GetRendererPosition() const;
    void SetBusy(bool b) { is_busy = b; }
    bool IsBusy() const { return is_busy; }
    int32_t GetIndex() const { return index; }
    engine::Vector2 GetPosition() const { return position; }
    int32_t GetLevel() const { return level; }
    std::shared_ptr<engine::Sprite> GetIcon() const;
    // The pop of a node being put down.
    void FxInit(std::function<void()> OnCompleted = {});
    void SetIcon(std::shared_ptr<engine::Sprite> sprite);
};
