// Holds the world's input: what was injected since the last frame, and what the current frame
// sees. Latches the queue at the start of each frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class InputSystem : public FrameSystem {
  public:
    InputSystem();
    ~InputSystem() override;
    static InputSystem* Instance() { return instance_; }

    void BeginFrame() override;

    struct Button {
        std::string name;  // lower case; empty for the pointer
        bool held = false, down = false, up = false;
        bool queued_down = false;  // the state once every queued event has been latched
        bool latched = false;      // already pressed or released this frame
    };
    static constexpr int kPointer = 0;

    // Null when no key of that name was ever injected.
    const Button* FindButton(std::string_view name) const;
    const Button& pointer() const { return buttons_[kPointer]; }
    Vector2 pointerPosition() const { return pointer_position_; }

    void QueuePointer(bool down, Vector2 position);
    void QueuePointerMove(Vector2 position);
    void QueueKey(std::string_view name, bool down);
    // Typed text waits whole for the next frame.
    void QueueText(std::string_view text) { queued_text_.append(text); }
    const std::string& text() const { return text_; }

  private:
    struct Event {
        int button;
        bool is_transition;  // a press or a release, else only a move
        Vector2 position;
    };
    void Queue(int button, bool down, Vector2 position);
    int FindOrAddKey(std::string_view name);

    static inline InputSystem* instance_ = nullptr;
    std::vector<Button> buttons_;
    std::vector<Event> queue_;
    Vector2 pointer_position_;
    std::string queued_text_, text_;
};

}  // namespace engine
