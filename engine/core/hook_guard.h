// The frame calls game code through hooks (behaviour hooks, routines, tweens, button clicks).
// One that throws must not end the frame: its error is logged with the object and the hook, and
// the frame goes on with the next one.
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace engine {

// Logs the exception being handled as `<hook> of "<object>" threw: <what>`, once per object and
// hook in a world: a hook that throws every frame is reported the first time only. Without an
// object (a tween nobody owns) it is logged every time. Call it only from a catch block; `hook`
// is a literal.
void ReportHookError(const Object* object, std::string_view hook) noexcept;

// Calls `call`, which runs a hook of `object`; nothing it throws gets past.
template <class Call>
void CallHook(const Object& object, std::string_view hook, Call&& call) noexcept {
    try {
        call();
    } catch (...) {
        ReportHookError(&object, hook);
    }
}

}  // namespace engine
