// The fade over the whole screen, for what lies below the screen and changes behind it: the
// battle's new landscape, its rebuild after a death. The main screen is the fade and registers
// itself as it wakes; the registration is weak, like a singleton's instance, and ends with it.
#pragma once

#include <functional>

#include "engine/core/object.h"

class ScreenFade {
  public:
    // Fades to opaque, runs on_started, fades back.
    virtual void DoTransition(std::function<void()> on_started) = 0;
    // Fades to opaque, runs onCompleted and stays opaque until the next transition.
    virtual void DoBlackScreen(std::function<void()> onCompleted) = 0;

    // The registered fade while its screen lives; null without one.
    static ScreenFade* Current() { return screen_ ? fade_ : nullptr; }

  protected:
    ~ScreenFade() = default;
    // `screen` is the engine object this fade is part of; replaces any earlier registration.
    static void Register(engine::Object& screen, ScreenFade& fade) {
        screen_ = &screen;
        fade_ = &fade;
    }

  private:
    static inline engine::Ref<engine::Object> screen_;
    static inline ScreenFade* fade_ = nullptr;
};
