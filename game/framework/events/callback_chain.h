// An ordered list of callbacks that is never changed in place: adding or removing makes a new
// list, so a call in progress keeps walking the list it started with.
#pragma once

#include <memory>
#include <vector>

#include "game/framework/events/callback.h"

template <class... Args>
class CallbackChain {
  public:
    using Item = Callback<Args...>;

    // A callback added twice is called twice.
    void Add(const Item& callback) {
        if (!callback) return;
        auto next = items_ ? std::make_shared<std::vector<Item>>(*items_)
                           : std::make_shared<std::vector<Item>>();
        next->push_back(callback);
        items_ = std::move(next);
    }

    // Removes the last equal occurrence; an unknown callback changes nothing.
    void Remove(const Item& callback) {
        if (!items_) return;
        for (size_t i = items_->size(); i-- > 0;) {
            if (!((*items_)[i] == callback)) continue;
            auto next = std::make_shared<std::vector<Item>>(*items_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            items_ = std::move(next);
            return;
        }
    }

    bool empty() const { return !items_ || items_->empty(); }
    size_t size() const { return items_ ? items_->size() : 0; }

    void Invoke(Args... args) const {
        // Held here so that a callback replacing this chain cannot free the list being walked.
        const std::shared_ptr<const std::vector<Item>> items = items_;
        if (!items) return;
        for (const Item& callback : *items) callback(args...);
    }

  private:
    std::shared_ptr<const std::vector<Item>> items_;
};
