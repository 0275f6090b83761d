// Canvases make themselves known to the event system while they are active and enabled.
#include "engine/ui/canvas.h"

#include "engine/ui/ui_event_system.h"

namespace engine {

void Canvas::OnEnable() {
    UIEventSystem::AddCanvas(*this);
}

void Canvas::OnDisable() {
    UIEventSystem::RemoveCanvas(*this);
}

}  // namespace engine
