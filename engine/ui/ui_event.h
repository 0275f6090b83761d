// A list of callbacks a UI element calls when something happens to it (a click, a new value).
// Listeners may add or remove listeners while being called; that takes effect next time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    UIEvent() = default;
    // Its subscriptions point at it: it stays where it was made.
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    // Called until the handle is dropped; a listener that lives as long as its element (one
    // added as the element is built) detaches the handle. An empty listener makes an empty
    // handle. A handle that outlives the event has nothing to do.
    Subscription AddListener(std::function<void(Args...)> listener) {
        if (!listener) return {};
        const uint64_t token = next_token_++;
        listeners_.push_back({std::move(listener), token});
        if (!anchor_) anchor_ = std::make_shared<UIEvent*>(this);
        return Subscription([anchor = std::weak_ptr<UIEvent*>(anchor_), token] {
            if (auto event = anchor.lock()) (*event)->RemoveListener(token);
        });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const auto calling = listeners_;
        for (const auto& entry : calling) entry.listener(args...);
    }

  private:
    struct Entry {
        std::function<void(Args...)> listener;
        uint64_t token;
    };

    void RemoveListener(uint64_t token) {
        std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
    }

    std::vector<Entry> listeners_;
    std::shared_ptr<UIEvent*> anchor_;  // what the handles hold weakly
    uint64_t next_token_ = 1;
};

}  // namespace engine
