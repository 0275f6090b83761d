// The event table's operations and the null-safe entry points to it.
#include "game/framework/events/action_event_dispatcher.h"

ActionEventDispatcher& ActionEventDispatcher::RegisterEvent(ActionEnums::ActionID actionID,
                                                            const ActionCallback& action) {
    _PoolEvent[actionID].Add(action);
    return *this;
}

ActionEventDispatcher& ActionEventDispatcher::RemoveEvent(ActionEnums::ActionID actionID,
                                                          const ActionCallback& action) {
    auto entry = _PoolEvent.find(actionID);
    if (entry == _PoolEvent.end()) return *this;
    paramOut = entry->second;
    paramOut.Remove(action);
    entry->second = paramOut;
    return *this;
}

ActionEventDispatcher& ActionEventDispatcher::PostEvent(ActionEnums::ActionID actionID,
                                                        const std::any& param) {
    auto entry = _PoolEvent.find(actionID);
    if (entry == _PoolEvent.end()) return *this;
    if (entry->second.empty()) {
        _PoolEvent.erase(entry);
        return *this;
    }
    paramOut = entry->second;
    paramOut.Invoke(param);
    return *this;
}

ActionEventDispatcher& ActionEventDispatcher::Clear() {
    _PoolEvent.clear();
    return *this;
}

ActionEventDispatcher* ActionExtension::RegisterActionEvent(ActionEnums::ActionID actionID,
                                                            const ActionCallback& callback) {
    ActionEventDispatcher* dispatcher = ActionEventDispatcher::InstanceAwake();
    if (dispatcher) dispatcher->RegisterEvent(actionID, callback);
    return dispatcher;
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
    return dispatcher;
}
