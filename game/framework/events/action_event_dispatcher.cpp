// The event table's operations and the null-safe entry points to it.
#include "game/framework/events/action_event_dispatcher.h"

// Keeps one callback chain per event identifier, and offers static calls that look up the current
// dispatcher before forwarding to it. Registering creates the chain when needed and posting runs
// it with the parameter. A chain emptied by removals stays in the table until the next post of its
// identifier, or a clear, drops it.
engine::Subscription ActionEventDispatcher::RegisterEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& action) {
    return _PoolEvent[actionID].Subscribe(action);
}

ActionEventDispatcher& ActionEventDispatcher::RemoveEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& action) {
    // A plain lookup, so removing from an identifier with no entry does not create an empty chain.
    auto entry = _PoolEvent.find(actionID);
    if (entry != _PoolEvent.end()) entry->second.Remove(action);
    return *this;
}

ActionEventDispatcher& ActionEventDispatcher::PostEvent(ActionEnums::ActionID actionID,
                                                        const std::any& param) {
    auto entry = _PoolEvent.find(actionID);
    if (entry == _PoolEvent.end()) return *this;
    // The first post after the last removal erases the entry; later posts then stop at the lookup
    // above.
    if (entry->second.empty()) {
        _PoolEvent.erase(entry);
        return *this;
    }
    entry->second.Invoke(param);  // safe even if a callback clears the table
    return *this;
}

ActionEventDispatcher& ActionEventDispatcher::Clear() {
    _PoolEvent.clear();
    return *this;
}

engine::Subscription ActionExtension::RegisterActionEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& callback) {
    ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
    // Without a dispatcher the callback is not kept for later, so the caller has to register again
    // once one exists.
    return dispatcher ? dispatcher->RegisterEvent(actionID, callback) : engine::Subscription{};
}

ActionEventDispatcher* ActionExtension::RemoveActionEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& callback) {
    ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
    if (dispatcher) dispatcher->RemoveEvent(actionID, callback);
    return dispatcher;
}

ActionEventDispatcher* ActionExtension::PostActionEvent(ActionEnums::ActionID actionID,
                                                        const std::any& param) {
    ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
    if (dispatcher) dispatcher->PostEvent(actionID, param);
    // Null means no dispatcher took the event; non-null does not mean that a callback ran.
    return dispatcher;
}
