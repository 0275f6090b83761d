// Guarded callbacks: a call kept for later (a tween's completion, a button's listener, a
// transition's midpoint) that does nothing once the object it is for has died. Hand these to
// anything that stores a callback instead of a lambda capturing `this`:
//
//     DOFade(image, 0, 0.3f).OnComplete(engine::Guarded(this, &Panel::Hide));
//     DOScale(pop, 1, 0.2f).OnComplete(engine::Guarded(this, [](Panel& self) { self.open = true;
//     }));
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

// `body` is a member function of T or a callable taking T& first, then the call's arguments.
template <class T, class Body>
auto Guarded(T* target, Body body) {
    static_assert(std::is_base_of_v<Object, T>, "a guard must be an engine object");
    return [guard = Ref<T>(target), body = std::move(body)](auto&&... args) {
        if (T* alive = guard.get())
            std::invoke(body, *alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
