// An ordered list of callbacks that is never changed in place: subscribing or removing makes a
// new list, so a call in progress keeps walking the list it started with.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/subscription.h"

namespace engine {

template <class... Args>
class CallbackChain {
  public:
    using Item = Callback<Args...>;

    CallbackChain() = default;
    // Its subscriptions point at it: it stays where it was made.
    CallbackChain(const CallbackChain&) = delete;
    CallbackChain& operator=(const CallbackChain&) = delete;

    // Called until the handle is dropped; a callback subscribed twice is called twice. An empty
    // callback makes an empty handle. A handle that outlives the chain has nothing to do.
    Subscription Subscribe(const Item& callback) {
        if (!callback) return {};
        const uint64_t token = next_token_++;
        Replace([&](std::vector<Entry>& entries) { entries.push_back({callback, token}); });
        if (!anchor_) anchor_ = std::make_shared<CallbackChain*>(this);
        return Subscription([anchor = std::weak_ptr<CallbackChain*>(anchor_), token] {
            if (auto chain = anchor.lock()) (*chain)->Unsubscribe(token);
        });
    }

    // Removes the last equal occurrence; an unknown callback changes nothing.
    void Remove(const Item& callback) {
        RemoveLast([&](const Entry& entry) { return entry.callback == callback; });
    }

    bool empty() const { return !entries_ || entries_->empty(); }
    size_t size() const { return entries_ ? entries_->size() : 0; }

    void Invoke(Args... args) const {
        // Held here so that a callback replacing (or destroying) this chain cannot free the
        // list being walked; nothing of the chain is read after this line.
        const std::shared_ptr<const std::vector<Entry>> entries = entries_;
        if (!entries) return;
        for (const Entry& entry : *entries) entry.callback(args...);
    }

  private:
    struct Entry {
        Item callback;
        uint64_t token;
    };

    template <class Edit>
    void Replace(Edit edit) {
        auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                             : std::make_shared<std::vector<Entry>>();
        edit(*next);
        entries_ = std::move(next);
    }

    template <class Match>
    void RemoveLast(Match match) {
        if (!entries_) return;
        for (size_t i = entries_->size(); i-- > 0;) {
            if (!match((*entries_)[i])) continue;
            Replace([i](std::vector<Entry>& entries) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            });
            return;
        }
    }

    void Unsubscribe(uint64_t token) {
        RemoveLast([token](const Entry& entry) { return entry.token == token; });
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
    std::shared_ptr<CallbackChain*> anchor_;  // what the handles hold weakly
    uint64_t next_token_ = 1;
};

}  // namespace engine
