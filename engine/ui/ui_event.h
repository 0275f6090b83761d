// A list of callbacks a UI element calls when something happens to it (a click, a new value).
// Listeners may add or remove listeners while being called; that takes effect next time.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
  public:
    void AddListener(std::function<void(Args...)> listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        const auto calling = listeners_;
        for (const auto& listener : calling) listener(args...);
    }

  private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace engine
