// The pop-and-rise of a floating battle text.
#include "game/battle/hud/vfx_number_display.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/transform_tweens.h"

// Places and shows the text, then runs a scale tween pair and a rise side by side; the end of the
// rise hands the object back.
void VFXNumberDisplay::Enable(engine::Vector2 position, std::string_view value) {
    if (text_number) text_number->text.assign(value);
    engine::Transform& node = transform();
    node.SetPosition({position.x, position.y, 0});
    // The previous showing left the scale at 0.8, so a reused object has to start again from 1.
    node.localScale = engine::Vector3::one();
    if (!gameObject().activeSelf()) gameObject().SetActive(true);

    engine::DOScale(node, kPopScale, kPopDuration).SetOwner(this);
    // The delay makes the shrink follow the pop: 1.2 is reached at 0.175 s and 0.8 at 0.35 s, just
    // as the rise ends.
    engine::DOScale(node, kShrinkScale, kPopDuration).SetDelay(kPopDuration).SetOwner(this);
    engine::DOMoveY(node, position.y + kRiseHeight, kRiseDuration)
        .SetOwner(this)
        .OnComplete(engine::Guarded(this, &VFXNumberDisplay::ReturnToPool));
}

void VFXNumberDisplay::ReturnToPool() {
    if (pool)
        pool->ReturnPools();
    else
        gameObject().SetActive(false);  // not pooled: it simply goes out of sight
}
