// One landscape layer: copies side by side, a share of the world's scroll, and the wrap.
#include "game/battle/landscape/parallax_layer.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/battle/landscape/parallax_manager.h"
#include "game/core/texts/helper_texts.h"

// Enabling a looping layer replaces its own picture with child copies, and Start clears the
// offsets and takes the first step. From then on LateUpdate moves the layer to the followed x plus
// two sums: the parallax gathered so far and the shifts made by the wrap. Without a
// ParallaxManager at Start the layer stays unready and does not move by itself.
void ParallaxLayer::Start() {
    isReady = false;
    if (!ParallaxManager::InstanceAwake()) return;
    lastFollowPosition = {0, 0};
    parallaxOffset = {0, 0};
    offsetPosition = {0, 0};
    FollowStep();
    isReady = true;
}

void ParallaxLayer::LateUpdate() {
    if (isReady) FollowStep();
}

void ParallaxLayer::FollowStep() {
    ParallaxManager* manager = ParallaxManager::InstanceAwake();
    if (!manager) return;
    const engine::Vector2 follow = manager->GetFollowPosition();
    engine::Transform& node = transform();

    lastPosition = currentPosition;
    const engine::Vector3 now = node.position();
    currentPosition = {now.x, now.y};

    // Only the distance counts: the battle scrolls the world in one direction.
    const float moved =
        engine::Vector2{follow.x - lastFollowPosition.x, 0 - lastFollowPosition.y}.magnitude();
    lastFollowPosition = {follow.x, 0};
    // If the followed x goes from 5 to 4 with a reference speed of 1 and a speedOffset of 0.25,
    // the offset grows by 0.25 and the layer moves left by only 0.75.
    parallaxOffset.x += moved * manager->GetReferenceSpeed() * speedOffset;

    currentPosition.x = follow.x + parallaxOffset.x + offsetPosition.x;
    node.SetPosition({currentPosition.x, currentPosition.y, 0});
    UpdateOffset();
}

void ParallaxLayer::UpdateOffset() {
    const float width = boundLayer.x;
    // With three copies 10 wide, the limit is -10, where the right copy is centred on 0. The shift
    // of 20 puts the left copy there instead, so the same picture stays in place. It shows at the
    // next step, as the position is already set.
    if (currentPosition.x <= -0.5f * width * static_cast<float>(numberLayer - 1))
        offsetPosition.x += 0.5f * width * static_cast<float>(numberLayer + 1);
}

void ParallaxLayer::OnEnable() {
    if (isLoop) BuildCopies();
}

void ParallaxLayer::OnDisable() {
    if (isLoop) RemoveCopies();
}

void ParallaxLayer::BuildCopies() {
    auto* own = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!own || !own->sprite) return;
    // Clearing first keeps a repeated build from doubling the copies.
    RemoveCopies();

    engine::Transform& node = transform();
    const engine::Vector3 origin = node.position();
    for (int32_t i = 0; i < numberLayer; ++i) {
        engine::GameObject& copy = engine::CreateGameObject(Helper::Decorate("BackGround"));
        auto& renderer = copy.AddComponent<engine::SpriteRenderer>(own->sprite);
        renderer.color = own->color;
        renderer.sortingOrder = own->sortingOrder;
        renderer.sortingLayerName = own->sortingLayerName;
        // Three copies get the steps -1, 0 and 1, so the middle one lies exactly over the layer.
        const float step = static_cast<float>(i - (numberLayer - 1) / 2);
        copy.transform().SetPosition(origin + engine::Vector3{step * boundLayer.x, 0, 0});
        copy.transform().localScale = node.localScale;
        // The copy was placed in world space, and `true` keeps it there when it becomes a child.
        copy.transform().SetParent(&node, true);
        transformBG.emplace_back(&copy);
    }
    // The middle copy now draws this picture, so the layer's own renderer would draw it twice.
    own->enabled = false;
}

void ParallaxLayer::RemoveCopies() {
    for (const auto& copy : transformBG)
        if (copy) engine::Destroy(copy.get());
    transformBG.clear();
}
