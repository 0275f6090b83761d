// The handle of one subscription: dropping it unsubscribes. Keep it as a member of the
// listener, so the subscription cannot outlive what it calls.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Cancel(); }

    // Unsubscribes now; harmless when the source has already gone.
    void Cancel() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    // Lets go of the handle without unsubscribing: the subscription then lasts as long as its
    // source. Only for a guarded listener that belongs to what it listens to (a button's own
    // click handler, added as the button is built).
    void Detach() { cancel_ = nullptr; }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

  private:
    std::function<void()> cancel_;
};

}  // namespace engine
