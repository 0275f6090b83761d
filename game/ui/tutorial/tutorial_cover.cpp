// Covers are told apart by what they are drawn with, so whatever comes to lie over the tutorial
// later is a cover too without being named here.
#include "game/ui/tutorial/tutorial_cover.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"
#include "game/ads/service/ad_service.h"
#include "game/kit/dialogs/dialog.h"

namespace {

// A provider may draw its advertisement outside the game's canvases.
bool IsAdvertisementShowing() {
    const ads::AdvertisingService* advertising = ads::AdServices::advertising();
    const ads::VideoAdService* video = ads::AdServices::video();
    return (advertising && advertising->Showing()) || (video && video->Showing());
}

// The canvas an element is drawn with: the outermost one it is in.
const engine::Canvas* DrawnWith(const engine::GameObject* element) {
    const engine::Canvas* drawn_with = nullptr;
    for (const engine::GameObject* at = element; at; at = at->parent())
        if (const auto* canvas = at->GetComponent<engine::Canvas>()) drawn_with = canvas;
    return drawn_with;
}

bool IsAbove(const engine::GameObject* element, const engine::Canvas* canvas) {
    const engine::Canvas* drawn_with = DrawnWith(element);
    return drawn_with && drawn_with != canvas &&
           drawn_with->sortingOrder > (canvas ? canvas->sortingOrder : 0);
}

}  // namespace

namespace TutorialCover {

bool IsCovered(const engine::Canvas* canvas, engine::Vector2 point) {
    return Dialog::IsEnabled || IsAdvertisementShowing() ||
           IsAbove(engine::UIEventSystem::RaycastAt(point), canvas);
}

bool IsPressCovered(const engine::Canvas* canvas) {
    return Dialog::IsEnabled || IsAdvertisementShowing() ||
           IsAbove(engine::UIEventSystem::CurrentPressed(), canvas);
}

}  // namespace TutorialCover
