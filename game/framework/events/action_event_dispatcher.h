// The game's publish/subscribe table: an event identifier posted with one parameter calls,
// at once and in registration order, every callback registered for it. A registration lasts
// as long as the handle it returns.
#pragma once

#include <any>
#include <unordered_map>

#include "engine/core/callback_chain.h"
#include "game/framework/events/action_enums.h"
#include "game/framework/singleton.h"

using ActionCallback = engine::Callback<const std::any&>;
using ActionChain = engine::CallbackChain<const std::any&>;

class ActionEventDispatcher : public Singleton<ActionEventDispatcher> {
  public:
    engine::Subscription RegisterEvent(ActionEnums::ActionID actionID,
                                       const ActionCallback& action);
    // Removes the last equal registration before its handle does. The identifier keeps its
    // entry even when its chain becomes empty.
    ActionEventDispatcher& RemoveEvent(ActionEnums::ActionID actionID,
                                       const ActionCallback& action);
    // Changes made by a callback during the post take effect from the next post on.
    ActionEventDispatcher& PostEvent(ActionEnums::ActionID actionID, const std::any& param = {});
    ActionEventDispatcher& Clear();

    bool HasEntry(ActionEnums::ActionID actionID) const { return _PoolEvent.count(actionID) > 0; }

  private:
    // Node-based: a chain stays where it is while others come and go.
    std::unordered_map<ActionEnums::ActionID, ActionChain> _PoolEvent;
};

// The way the rest of the game reaches the dispatcher: without one, each call does nothing
// and answers null (an empty handle for a registration).
struct ActionExtension {
    static engine::Subscription RegisterActionEvent(ActionEnums::ActionID actionID,
                                                    const ActionCallback& callback);
    static ActionEventDispatcher* RemoveActionEvent(ActionEnums::ActionID actionID,
                                                    const ActionCallback& callback);
    static ActionEventDispatcher* PostActionEvent(ActionEnums::ActionID actionID,
                                                  const std::any& param = {});
};
