// The input queue and its once-per-frame latch.
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view lower, std::string_view any) {
    return lower.size() == any.size() && std::equal(lower.begin(), lower.end(), any.begin(),
                                                    [](char a, char b) { return a == ToLower(b); });
}

}  // namespace

InputSystem::InputSystem() {
    instance_ = this;
    buttons_.reserve(16);
    buttons_.emplace_back();  // the pointer
    queue_.reserve(64);
    // The device the backend describes starts fresh with each world, like the input itself.
    Input::multiTouchEnabled = true;
    Input::keyboardTaken = false;
    Screen::Reset();
    Application::Reset();
}

InputSystem::~InputSystem() {
    if (instance_ == this) instance_ = nullptr;
}

void InputSystem::BeginFrame() {
    for (Button& b : buttons_) b.down = b.up = b.latched = false;
    // Each button takes at most one press or release per frame; whatever follows it for that
    // button waits, in order, for the next frame. Kept events are compacted in place.
    size_t kept = 0;
    for (const Event& e : queue_) {
        Button& b = buttons_[e.button];
        if (b.latched) {
            queue_[kept++] = e;
            continue;
        }
        if (e.button == kPointer) pointer_position_ = e.position;
        if (!e.is_transition) continue;
        b.held = !b.held;
        (b.held ? b.down : b.up) = true;
        b.latched = true;
    }
    queue_.resize(kept);
    text_.swap(queued_text_);
    queued_text_.clear();
}

const InputSystem::Button* InputSystem::FindButton(std::string_view name) const {
    for (size_t i = 1; i < buttons_.size(); ++i)
        if (EqualsIgnoringCase(buttons_[i].name, name)) return &buttons_[i];
    return nullptr;
}

int InputSystem::FindOrAddKey(std::string_view name) {
    if (const Button* found = FindButton(name)) return static_cast<int>(found - buttons_.data());
    Button& key = buttons_.emplace_back();
    key.name.reserve(name.size());
    for (char c : name) key.name.push_back(ToLower(c));
    return static_cast<int>(buttons_.size() - 1);
}

void InputSystem::Queue(int button, bool down, Vector2 position) {
    Button& b = buttons_[button];
    if (b.queued_down != down) {
        b.queued_down = down;
        queue_.push_back({button, true, position});
    } else if (button == kPointer) {
        QueuePointerMove(position);  // a press while pressed only moves the pointer
    }
}

void InputSystem::QueuePointer(bool down, Vector2 position) {
    Queue(kPointer, down, position);
}

void InputSystem::QueuePointerMove(Vector2 position) {
    // Moves in a row keep only the last, so a stream of motion between frames stays one event.
    if (!queue_.empty() && queue_.back().button == kPointer && !queue_.back().is_transition)
        queue_.back().position = position;
    else
        queue_.push_back({kPointer, false, position});
}

void InputSystem::QueueKey(std::string_view name, bool down) {
    if (name.empty()) return;
    Queue(FindOrAddKey(name), down, {});
}

}  // namespace engine
