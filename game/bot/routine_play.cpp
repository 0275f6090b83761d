// The shared moves, each through the input a player has.

#include "game/bot/routine_play.h"

#include "game/bot/bot_choices.h"

namespace bot {
namespace {

std::string Levels(int a, int b) {
    return std::to_string(a) + "+" + std::to_string(b);
}

// The tab must be an element of state.tabs itself, since its address gives the index; a copy would
// give a meaningless one. The same index picks the tab's entry in merge_cap and fills merge_tab.
size_t IndexOf(const BotState& state, const Tab& tab) {
    return static_cast<size_t>(&tab - state.tabs.data());
}

}  // namespace

std::optional<Action> AnswerScreen(const BotState& state, bool watch_ads) {
    if (state.consent_asked)
        return Action{"bot: answer the advertising question No", {Input::Click("UserAnswerNo")}};
    // An advertisement is answered as a player does: closed at once to skip it, or watched
    // through its countdown and closed once the close button shows.
    if (!state.ad_showing.empty()) {
        // An empty Action still counts as a decision, so the caller stops here and touches nothing
        // behind the advertisement. Returning nullopt would let it go on to its other moves.
        if (watch_ads && !state.ad_close_shown) return Action{};  // the countdown runs
        return Action{std::string("bot: ") + (watch_ads ? "close the watched " : "skip the ") +
                          state.ad_showing + " advertisement",
                      {Input::Click("InteractCloseAd")}};
    }
    if (state.tutorial_bubble) return Action{"bot: tap the tutorial on", {Input::Tap(0, -3)}};
    if (state.away_shown) {
        const std::string coins = std::to_string(state.away_coins) + " coins";
        // The advertisement, once on screen, is watched at the next look.
        if (watch_ads && state.prize_ad_ready)
            return Action{"bot: double the earnings while away, " + coins,
                          {Input::Click("InteractDoubleAway")}};
        return Action{"bot: collect the earnings while away, " + coins,
                      {Input::Click("InteractCollectAway")}};
    }
    return std::nullopt;
}

// The button's name is built from the dialog's, so "Skills" gives InteractCloseSkills. With no
// dialog open it returns nothing, and callers go on to their next choice.
std::optional<Action> CloseDialog(const BotState& state) {
    if (state.dialog.empty()) return std::nullopt;
    return Action{"bot: close " + state.dialog, {Input::Click("InteractClose" + state.dialog)}};
}

// Gives one move a look, the first that applies, so the order of the steps is their priority.
// Nothing starts while an item is held.
std::optional<Action> TendInventory(const BotState& state, const Memory& memory) {
    if (!state.in_battle || state.holding) return std::nullopt;
    if (const Tab* tab = TabWithBox(state)) {
        const Node& box = tab->boxes.front();
        return OnTab(state, *tab, "bot: open a box in " + tab->name, Input::Tap(box.x, box.y));
    }
    // Two merges or more on the tab shown: one tap does them all.
    if (state.merge_all >= 2)
        if (const Tab* tab = state.FindTab(state.current_tab))
            return Action{"bot: merge all in " + tab->name + " (" +
                              std::to_string(state.merge_all) + " merges)",
                          {Input::Click("InteractMergeAll")}};
    // Each tab is searched with its own entry of merge_cap.
    for (const Tab& tab : state.tabs)
        if (const auto pair = FindEqualPair(tab, memory.merge_cap[IndexOf(state, tab)])) {
            Action merge =
                OnTab(state, tab,
                      "bot: merge " + tab.name + " " + Levels(pair->from.level, pair->onto.level),
                      Input::Drag(pair->press.x, pair->press.y, pair->release.x, pair->release.y));
            // The action carries the tab and level it tries to merge: two level 3 items in the
            // second tab give merge_tab 1 and merge_level 3.
            merge.merge_tab = static_cast<int>(IndexOf(state, tab));
            merge.merge_level = pair->onto.level;
            return merge;
        }
    for (const Tab& tab : state.tabs) {
        const int cap = memory.merge_cap[IndexOf(state, tab)];
        // The worn item lies in the slot rather than among the pairs above, so the drag ends at
        // slot_x, slot_y. In the result, first holds the item's level and second the point to
        // press.
        if (const auto item = FindWornPartner(tab, cap)) {
            const std::string level = std::to_string(item->first.level);
            Action merge = OnTab(
                state, tab, "bot: merge " + tab.name + " " + level + " into the worn " + level,
                Input::Drag(item->second.x, item->second.y, tab.slot_x, tab.slot_y));
            merge.merge_tab = static_cast<int>(IndexOf(state, tab));
            merge.merge_level = item->first.level;
            return merge;
        }
    }
    for (const Tab& tab : state.tabs)
        if (const auto item = FindBetterItem(tab))
            return OnTab(state, tab,
                         "bot: wear " + tab.name + " level " + std::to_string(item->first.level) +
                             " over " + std::to_string(tab.equipped),
                         Input::Drag(item->second.x, item->second.y, tab.slot_x, tab.slot_y));
    // Reached only when no tab has a merge or a better item to wear, so an item that either could
    // use is not thrown away first.
    for (const Tab& tab : state.tabs)
        if (const auto item = FindSurplus(tab, memory.merge_cap[IndexOf(state, tab)]))
            return OnTab(
                state, tab,
                "bot: delete " + tab.name + " level " + std::to_string(item->first.level),
                Input::Drag(item->second.x, item->second.y, state.delete_x, state.delete_y));
    // Crafting comes last, after boxes already waiting are opened and full tabs have had their
    // chance to shed an item. If no tab is returned, the charge is kept and the look ends without
    // a move.
    if (state.craft_charges > 0)
        if (const Tab* tab = TabWithMostRoom(state))
            return OnTab(state, *tab, "bot: craft into " + tab->name,
                         Input::Click("InteractCraftItem"));
    return std::nullopt;
}

}  // namespace bot
