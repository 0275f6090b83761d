#include "engine/core/hook_guard.h"

#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A component is known by its object's name, as the hierarchy shows it.
std::string_view NameOf(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object))
        return component->gameObject().name;
    return object.name;
}

std::string CurrentError() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void ReportHookError(const Object* object, std::string_view hook) noexcept {
    try {
        if (object && World::Exists() &&
            !World::Current().FirstHookError(object->GetInstanceID(), hook))
            return;
        std::string line(hook);
        line += " of \"";
        line += object ? NameOf(*object) : std::string_view("(no object)");
        line += "\" threw: ";
        line += CurrentError();
        Log(line);
    } catch (...) {
        // Out of memory while logging: the error is lost, the frame still goes on.
    }
}

}  // namespace engine
