// Shared choices of the policies, on plain values only.

#include "game/bot/bot_choices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bot {
namespace {

// The tab a slot gear adds places to.
const char* TabOfGear(const std::string& gear) {
    if (gear == "IncreaseSlotWeapon") return "Weapons";
    if (gear == "IncreaseSlotArmor") return "Armor";
    if (gear == "IncreaseSlotShield") return "Shield";
    if (gear == "IncreaseSlotTrinket") return "Trinket";
    return nullptr;
}

bool Affordable(const Offer& offer, const BotState& state) {
    // An offer priced in another currency never counts as affordable, whatever the hero holds.
    return offer.currency == "Coins" && offer.price <= state.coins;
}

}  // namespace

// Finds a point in the node's square that lies in no other box or item, or none if the whole grid
// is covered. The node must be an element of this tab's own lists, because it is told from the
// others by its address; a copy would be covered by its original.
std::optional<Point> PointOnlyOn(const Tab& tab, const Node& node) {
    const auto touches = [](const Node& other, Point p) {
        return std::fabs(p.x - other.x) < kNodeHalf && std::fabs(p.y - other.y) < kNodeHalf;
    };
    const auto alone = [&](Point p) {
        for (const std::vector<Node>* list : {&tab.boxes, &tab.items})
            for (const Node& other : *list)
                if (&other != &node && touches(other, p)) return false;
        return true;
    };
    // A grid over the node's square, a little inside its edge, nearest the centre first.
    constexpr int kSteps = 4;
    constexpr float kReach = kNodeHalf * 0.9f;
    std::optional<Point> best;
    float best_distance = 0;
    for (int i = -kSteps; i <= kSteps; ++i)
        for (int j = -kSteps; j <= kSteps; ++j) {
            const Point p{node.x + kReach * static_cast<float>(i) / kSteps,
                          node.y + kReach * static_cast<float>(j) / kSteps};
            const float distance = static_cast<float>(i * i + j * j);
            // Distance is tested first, so the overlap check runs only for points that would win;
            // ties keep the earlier point.
            if ((!best || distance < best_distance) && alone(p)) best = p, best_distance = distance;
        }
    return best;
}

// Picks the lowest pair of equal level below cap: with levels 3, 1, 3, 1 the pair of 3s is found
// first and then gives way to the 1s. Both items need a free point of their own, and the later one
// is pressed and released on the earlier.
std::optional<Pair> FindEqualPair(const Tab& tab, int cap) {
    std::vector<std::optional<Point>> points;
    for (const Node& item : tab.items) points.push_back(PointOnlyOn(tab, item));
    std::optional<Pair> best;
    for (size_t i = 0; i < tab.items.size(); ++i)
        for (size_t j = i + 1; j < tab.items.size(); ++j) {
            const Node& a = tab.items[i];
            const Node& b = tab.items[j];
            if (a.level != b.level || a.level >= cap || (best && a.level >= best->onto.level))
                continue;
            const auto& press = points[j];
            const auto& release = points[i];
            if (press && release) best = Pair{b, a, *press, *release};
        }
    return best;
}

std::optional<std::pair<Node, Point>> FindWornPartner(const Tab& tab, int cap) {
    if (tab.equipped <= 0 || tab.equipped >= cap) return std::nullopt;
    for (const Node& item : tab.items)
        if (item.level == tab.equipped)
            if (const auto press = PointOnlyOn(tab, item)) return std::pair{item, *press};
    return std::nullopt;
}

std::optional<std::pair<Node, Point>> FindSurplus(const Tab& tab, int cap) {
    if (!tab.Full() || FindEqualPair(tab, cap) || FindWornPartner(tab, cap) || !tab.boxes.empty())
        return std::nullopt;
    std::optional<std::pair<Node, Point>> lowest;
    for (const Node& item : tab.items)
        if (item.level < tab.equipped && (!lowest || item.level < lowest->first.level))
            if (const auto press = PointOnlyOn(tab, item)) lowest = std::pair{item, *press};
    return lowest;
}

std::optional<std::pair<Node, Point>> FindBetterItem(const Tab& tab) {
    std::optional<std::pair<Node, Point>> best;
    for (const Node& item : tab.items)
        if (item.level > tab.equipped && (!best || item.level > best->first.level))
            if (const auto press = PointOnlyOn(tab, item)) best = std::pair{item, *press};
    return best;
}

// Null when no tab has room; with equal room the earlier tab wins.
const Tab* TabWithMostRoom(const BotState& state) {
    const Tab* best = nullptr;
    for (const Tab& tab : state.tabs)
        if (!tab.Full() && (!best || tab.capacity - tab.count > best->capacity - best->count))
            best = &tab;
    return best;
}

const Tab* TabWithBox(const BotState& state) {
    for (const Tab& tab : state.tabs)
        if (!tab.boxes.empty()) return &tab;
    return nullptr;
}

bool IsUseful(const Offer& offer) {
    return !offer.max;
}

std::optional<Offer> CheapestUseful(const BotState& state) {
    std::optional<Offer> best;
    for (const Offer& offer : state.offers)
        if (IsUseful(offer) && Affordable(offer, state) && (!best || offer.price < best->price))
            best = offer;
    return best;
}

float GainPerCoin(const Offer& offer, const BotState& state) {
    if (!IsUseful(offer) || offer.price <= 0) return 0;
    const float step = offer.next_value - offer.value;
    const float crit = state.crit_rate * state.crit_damage;
    float gain = 0;
    if (const char* tab_name = TabOfGear(offer.name)) {
        // A place matters when the tab has no room left to build its next level in.
        const Tab* tab = state.FindTab(tab_name);
        gain = tab && tab->Full() ? 0.3f : 0.02f;
    } else if (offer.name == "DecreaseCraftCoolDown") {
        gain = step / std::max(1.0f - offer.value, 0.05f);
    } else if (offer.name == "IncreaseDamage" || offer.name == "IncreaseAttackSpeed") {
        gain = step;
    } else if (offer.name == "IncreaseDef") {
        gain = 0.5f * step;
    } else if (offer.name == "IncreaseCritRate") {
        gain = step * state.crit_damage / (1 + crit);
    } else if (offer.name == "IncreaseCritDamage") {
        gain = step * state.crit_rate / (1 + crit);
    } else if (offer.name == "IncreaseLeechLife" || offer.name == "IncreaseCoinEarn") {
        gain = 0.3f * step;
    }
    return gain / static_cast<float>(offer.price);
}

std::optional<Offer> BestValue(const BotState& state) {
    std::optional<Offer> best;
    float best_gain = 0;
    for (const Offer& offer : state.offers) {
        if (!Affordable(offer, state)) continue;
        const float gain = GainPerCoin(offer, state);
        if (gain > best_gain) best = offer, best_gain = gain;
    }
    return best;
}

std::optional<Offer> GemOffer(const BotState& state) {
    std::optional<Offer> best;
    for (const Offer& offer : state.offers)
        if (offer.currency == "Gems" && IsUseful(offer) && offer.price <= state.gems &&
            (!best || offer.price < best->price))
            best = offer;
    return best;
}

bool WantsGems(const BotState& state) {
    for (const Offer& offer : state.offers)
        if (offer.currency == "Gems" && IsUseful(offer) && offer.price > state.gems) return true;
    return false;
}

const char* DialogOf(const Offer& offer) {
    return offer.gear ? "Gears" : "Skills";
}

Action OpenToRead(const BotState& state, const std::string& dialog) {
    if (!state.dialog.empty())
        return {"bot: close " + state.dialog, {Input::Click("InteractClose" + state.dialog)}};
    return {"bot: open " + dialog + " to read its prices", {Input::Click("Interact" + dialog)}};
}

Action BuyAction(const BotState& state, const Offer& offer) {
    const std::string dialog = DialogOf(offer);
    if (state.dialog != dialog) return OpenToRead(state, dialog);
    const std::string row = offer.gear ? "InteractBuyGear_" : "InteractBuySkill_";
    return {"bot: buy " + offer.name + " level " + std::to_string(offer.level + 1) + " for " +
                std::to_string(offer.price) + " " + offer.currency,
            {Input::Click(row + offer.name)}};
}

Action OnTab(const BotState& state, const Tab& tab, std::string line, Input input) {
    Action action{std::move(line), {}};
    // The tab has to be opened first, since a tap or drag by position would otherwise land on the
    // tab now showing.
    if (state.current_tab != tab.name)
        action.inputs.push_back(Input::Click("InteractTab" + tab.name));
    action.inputs.push_back(std::move(input));
    return action;
}

}  // namespace bot
