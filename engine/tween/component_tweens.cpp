// Tween shortcuts for other components' values.
#include "engine/tween/component_tweens.h"

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Turns a component's field into a tween: each shortcut hands Tweens::To a getter and a setter
// over a raw pointer to the component, and this helper makes the component both the search key and
// the owner. The owner is what keeps that pointer usable, because a step checks it first and drops
// the tween once the component is gone. The field is first read when the tween starts, not when
// the shortcut is called.
Tween& Bind(Tween& tween, Object& target) {
    return tween.SetTarget(&target).SetOwner(&target);
}

// For anything with a `Color color`.
template <class Tinted>
Tween& FadeColor(Tinted& tinted, float end_alpha, float duration) {
    Tinted* p = &tinted;
    // Writes the alpha alone on each step, so colour changes made by other code while the fade
    // runs are kept.
    return Bind(Tweens::To([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, end_alpha,
                           duration),
                tinted);
}

template <class Tinted>
Tween& TweenColor(Tinted& tinted, Color end, float duration) {
    Tinted* p = &tinted;
    // Writes all four channels, alpha included, so a fade running on the same component competes
    // with it for alpha.
    return Bind(Tweens::To([p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration),
                tinted);
}

}  // namespace

Tween& DOFade(CanvasGroup& group, float end_alpha, float duration) {
    CanvasGroup* g = &group;
    return Bind(
        Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, end_alpha, duration),
        group);
}

Tween& DOFade(Image& image, float end_alpha, float duration) {
    return FadeColor(image, end_alpha, duration);
}

Tween& DOFade(Text& text, float end_alpha, float duration) {
    return FadeColor(text, end_alpha, duration);
}

Tween& DOFade(SpriteRenderer& renderer, float end_alpha, float duration) {
    return FadeColor(renderer, end_alpha, duration);
}

Tween& DOFade(AudioSource& source, float end_volume, float duration) {
    AudioSource* s = &source;
    return Bind(Tweens::To([s] { return s->volume; }, [s](float v) { s->volume = v; }, end_volume,
                           duration),
                source);
}

Tween& DOColor(Image& image, Color end, float duration) {
    return TweenColor(image, end, duration);
}

Tween& DOColor(Text& text, Color end, float duration) {
    return TweenColor(text, end, duration);
}

Tween& DOColor(SpriteRenderer& renderer, Color end, float duration) {
    return TweenColor(renderer, end, duration);
}

Tween& DOFillAmount(Image& image, float end, float duration) {
    Image* i = &image;
    // The value is passed on unclamped: from 0 to 1 with OutBack it goes above 1 before settling.
    return Bind(Tweens::To([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, end,
                           duration),
                image);
}

Tween& DOFloat(Material& material, int property_id, float end, float duration) {
    Material* m = &material;
    // The owner is the material itself, not a renderer that shows it.
    return Bind(
        Tweens::To([m, property_id] { return m->GetFloat(property_id); },
                   [m, property_id](float v) { m->SetFloat(property_id, v); }, end, duration),
        material);
}

}  // namespace engine
