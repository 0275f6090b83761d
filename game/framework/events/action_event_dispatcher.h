// The game's publish/subscribe table: an event posted calls, at once and in registration order,
// every callback registered for its type. A registration lasts as long as the handle it returns.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/callback_chain.h"
#include "engine/core/subscription.h"
#include "game/framework/singleton.h"

template <class Event>
using ActionCallback = engine::Callback<const Event&>;

class ActionEventDispatcher : public Singleton<ActionEventDispatcher> {
  public:
    template <class Event>
    engine::Subscription RegisterEvent(const ActionCallback<Event>& action) {
        const size_t id = EventId<Event>();
        if (_PoolEvent.size() <= id) _PoolEvent.resize(id + 1);
        auto& entry = _PoolEvent[id];
        if (!entry) entry = std::make_unique<Chain<Event>>();
        return static_cast<Chain<Event>&>(*entry).callbacks.Subscribe(action);
    }

    // Removes the last equal registration before its handle does. The type keeps its entry
    // even when its chain becomes empty.
    template <class Event>
    ActionEventDispatcher& RemoveEvent(const ActionCallback<Event>& action) {
        if (Chain<Event>* chain = Find<Event>()) chain->callbacks.Remove(action);
        return *this;
    }

    // Changes made by a callback during the post take effect from the next post on.
    template <class Event>
    ActionEventDispatcher& PostEvent(const Event& event) {
        Chain<Event>* chain = Find<Event>();
        if (!chain) return *this;
        auto& callbacks = chain->callbacks;
        if (callbacks.empty()) {
            _PoolEvent[EventId<Event>()].reset();
            return *this;
        }
        callbacks.Invoke(event);  // safe even if a callback clears the table
        return *this;
    }

    ActionEventDispatcher& Clear() {
        _PoolEvent.clear();
        return *this;
    }

    template <class Event>
    bool HasEntry() const {
        const size_t id = EventId<Event>();
        return id < _PoolEvent.size() && _PoolEvent[id];
    }

  private:
    struct ChainBase {
        virtual ~ChainBase() = default;
    };
    template <class Event>
    struct Chain : ChainBase {
        engine::CallbackChain<const Event&> callbacks;
    };

    // Each event type gets a small number the first time it is used: an index, not a lookup.
    static inline size_t next_event_id_ = 0;
    template <class Event>
    static size_t EventId() {
        static const size_t id = next_event_id_++;
        return id;
    }

    template <class Event>
    Chain<Event>* Find() {
        const size_t id = EventId<Event>();
        return id < _PoolEvent.size() ? static_cast<Chain<Event>*>(_PoolEvent[id].get()) : nullptr;
    }

    // A chain stays where it is while others come and go: its subscriptions point at it.
    std::vector<std::unique_ptr<ChainBase>> _PoolEvent;
};

// The way the rest of the game reaches the dispatcher: without one, each call does nothing
// and answers null (an empty handle for a registration).
struct ActionExtension {
    template <class Event>
    static engine::Subscription RegisterActionEvent(const ActionCallback<Event>& callback) {
        ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
        return dispatcher ? dispatcher->RegisterEvent(callback) : engine::Subscription{};
    }

    // A behaviour's method, falling silent once the behaviour has died.
    template <class C, class Event>
    static engine::Subscription RegisterActionEvent(C* listener, void (C::*method)(const Event&)) {
        return RegisterActionEvent(ActionCallback<Event>::Bind(listener, method));
    }

    template <class Event>
    static ActionEventDispatcher* RemoveActionEvent(const ActionCallback<Event>& callback) {
        ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
        if (dispatcher) dispatcher->RemoveEvent(callback);
        return dispatcher;
    }

    template <class Event>
    static ActionEventDispatcher* PostActionEvent(const Event& event) {
        ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
        if (dispatcher) dispatcher->PostEvent(event);
        return dispatcher;
    }
};
