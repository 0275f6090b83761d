// The choices every policy shares, on the state as read: which pair to merge, which item to
// wear, which tab to craft into, which purchase pays.
#pragma once

#include <optional>

#include "game/bot/bot_action.h"
#include "game/bot/bot_state.h"
#include "game/items/inventory/inventory_parts.h"

namespace bot {

struct Point {
    float x = 0, y = 0;
};

// Half the side of the square a node answers touches in.
inline constexpr float kNodeHalf = InventoryParts::kNodeHalf;

// A point that touches this node and no other node of its tab, nearest its centre, or none: where
// nodes overlap, a finger takes the first one the tab lists.
std::optional<Point> PointOnlyOn(const Tab& tab, const Node& node);

struct Pair {
    Node from, onto;
    Point press, release;  // on `from` alone, on `onto` alone
};

// Two items of one level that a finger can tell apart from the rest, the lowest such level first;
// levels at or above `cap` are left alone (the game refuses to merge them).
std::optional<Pair> FindEqualPair(const Tab& tab, int cap);
// An item of the worn item's level below `cap`, which dropped on the slot raises the worn one.
std::optional<std::pair<Node, Point>> FindWornPartner(const Tab& tab, int cap);
// In a full tab where nothing merges (no pair, none of the worn level), the lowest item below the
// worn level: it only takes a place.
std::optional<std::pair<Node, Point>> FindSurplus(const Tab& tab, int cap);
// The highest item above the worn level that a finger can take, if any, and where to press it.
std::optional<std::pair<Node, Point>> FindBetterItem(const Tab& tab);
// The tab with the most free places; a full tab is never chosen. Ties go to the earlier tab.
const Tab* TabWithMostRoom(const BotState& state);
// The first box of any tab, with the tab it lies in.
const Tab* TabWithBox(const BotState& state);

// A purchase that can raise the hero now: not at its last level.
bool IsUseful(const Offer& offer);
// The cheapest useful coin purchase within the coins.
std::optional<Offer> CheapestUseful(const BotState& state);
// The estimated gain in fighting power per coin of an offer (0 when it gives nothing).
float GainPerCoin(const Offer& offer, const BotState& state);
// The useful coin purchase of the most gain per coin within the coins.
std::optional<Offer> BestValue(const BotState& state);

// The cheapest useful gem purchase within the gems.
std::optional<Offer> GemOffer(const BotState& state);
// Whether a useful purchase costs more gems than there are: the shop's gem advertisements help.
bool WantsGems(const BotState& state);

// The dialog that shows an offer's row: Gears or Skills.
const char* DialogOf(const Offer& offer);
// The dialog opened, so its prices are read at the next look (another one open is closed first).
Action OpenToRead(const BotState& state, const std::string& dialog);
// The input that buys an offer: its row pressed while its dialog is open, else OpenToRead.
Action BuyAction(const BotState& state, const Offer& offer);
// A tab switch when the tab is not the one shown, then the given input.
Action OnTab(const BotState& state, const Tab& tab, std::string line, Input input);

}  // namespace bot
