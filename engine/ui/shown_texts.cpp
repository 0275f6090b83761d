// The shown texts, from the one UI order the renderer draws in.
#include "engine/ui/shown_texts.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_order.h"

namespace engine {
namespace {

// Compared with image colour alpha × state tint alpha × group alpha: 0.995 × 1 × 1 counts as
// opaque, 0.98 does not.
constexpr float kOpaque = 0.99f;

bool CoversView(const UIElement& element, const Rect& view) {
    if (!element.image || element.clipped) return false;  // a scroll area's content never does
    if (element.image->DrawColor(element.alpha).a < kOpaque) return false;
    // A partly filled image leaves some of its rect undrawn; without a fill method the amount is
    // ignored.
    if (element.image->fillMethod != Image::FillMethod::None && element.image->fillAmount < 1)
        return false;
    // Both rects are axis-aligned, so holding two opposite corners means holding the whole view.
    const Rect drawn = element.rect->WorldRect();
    return drawn.Contains({view.x, view.y}) && drawn.Contains({view.xMax(), view.yMax()});
}

bool IsVisible(const UIElement& element, const Rect& rect) {
    // Written as a negated test so that a NaN alpha also counts as invisible.
    if (!(element.text->color.a * element.alpha > 0)) return false;
    if (!element.clipped) return true;
    // Touching the clip's edge from outside shows nothing.
    return rect.x < element.clip.xMax() && element.clip.x < rect.xMax() &&
           rect.y < element.clip.yMax() && element.clip.y < rect.yMax();
}

Rect CameraView() {
    const Camera* camera = Camera::main();
    if (!camera) return {};
    // The size is half the view's height: size 5 at aspect 0.5 gives a view 5 wide and 10 high.
    const float half_height = camera->orthographicSize;
    const float half_width = half_height * Camera::aspect();
    const Vector3 at = camera->transform().position();
    return {at.x - half_width, at.y - half_height, 2 * half_width, 2 * half_height};
}

}  // namespace

std::vector<ShownText> CollectShownTexts() {
    std::vector<UIElement> elements;
    CollectUIElements(elements);
    const Rect view = CameraView();
    std::vector<ShownText> shown;
    for (const UIElement& element : elements) {
        // Runs before this element's own text is looked at, so a text on the covering object
        // itself stays listed.
        if (CoversView(element, view)) shown.clear();
        if (!element.text) continue;
        std::string text = StripRichText(element.text->text);
        if (text.empty()) continue;
        const Rect rect = element.rect->WorldRect();
        if (!IsVisible(element, rect)) continue;
        // A mirrored element has a negative scale, yet its height must be positive: font size 0.3
        // at scale -2 gives 0.6.
        const float scale = std::abs(element.rect->transform().lossyScale().y);
        shown.push_back({element.object->name, std::move(text), rect,
                         element.text->fontSize * scale, element.text->wrap});
    }
    return shown;
}

}  // namespace engine
