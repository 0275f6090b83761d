// Tween shortcuts for other components' values: alpha, volume, fill, colour, material floats.
// Each targets its component (Tweens::Kill(&image)) and is dropped when that component dies.
#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Image;
class Material;
class SpriteRenderer;
class Text;

// Alpha of the colour (or the group's alpha); the other channels stay as they are.
Tween& DOFade(CanvasGroup& group, float end_alpha, float duration);
Tween& DOFade(Image& image, float end_alpha, float duration);
Tween& DOFade(Text& text, float end_alpha, float duration);
Tween& DOFade(SpriteRenderer& renderer, float end_alpha, float duration);
Tween& DOFade(AudioSource& source, float end_volume, float duration);  // its volume

Tween& DOColor(Image& image, Color end, float duration);
Tween& DOColor(Text& text, Color end, float duration);
Tween& DOColor(SpriteRenderer& renderer, Color end, float duration);

Tween& DOFillAmount(Image& image, float end, float duration);
Tween& DOFloat(Material& material, int property_id, float end, float duration);

}  // namespace engine
