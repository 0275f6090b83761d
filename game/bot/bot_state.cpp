// The dump's members read into the bot's values.

#include "game/bot/bot_state.h"

#include <charconv>

#include "game/ads/ads_describe.h"
#include "game/ads/consent/consent_describe.h"
#include "game/ads/local/local_ad_screen.h"
#include "game/battle/hero/hero_describe.h"
#include "game/battle/loop/battle_describe.h"
#include "game/core/data/tab_inventory_id.h"
#include "game/core/save/save_describe.h"
#include "game/items/boosts/boosts_describe.h"
#include "game/items/crafting/craft_describe.h"
#include "game/items/gear/gear_describe.h"
#include "game/items/inventory/inventory_describe.h"
#include "game/items/merge_all/merge_all_describe.h"
#include "game/items/skills/skills_describe.h"
#include "game/kit/dialogs/dialog_describe.h"
#include "game/ui/away/welcome_back_describe.h"
#include "game/ui/main_screen/main_screen_describe.h"
#include "game/ui/settings/settings_describe.h"
#include "game/ui/shop/shop_describe.h"
#include "game/ui/tutorial/tutorial_describe.h"

namespace bot {
namespace {

using Json = engine::json::Document;

// Never fails: a non-object or an absent name yields the static null, so lookups can be nested, as
// in Member(Member(inventory, "tabs"), name), and a missing outer object simply gives null again.
// The result is a reference into `object` or to that static, so the object must outlive its use.
const Json& Member(const Json& object, const char* name) {
    static const Json kNull = nullptr;
    if (!object.is_object()) return kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

// A value that is not a number, such as one written as a string, reads as the fallback instead of
// stopping the read.
template <class T>
T Number(const Json& object, const char* name, T fallback = 0) {
    const Json& value = Member(object, name);
    return value.is_number() ? value.get<T>() : fallback;
}

// Only a real boolean true counts; the number 1 or the text "true" reads as false.
bool Flag(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_boolean() && value.get<bool>();
}

std::string Text(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_string() ? value.get<std::string>() : std::string{};
}

// The videos a shop button still offers this hour, as its price reads ("3 left"); 0 for a
// price that is no video's.
int VideosLeft(const std::string& price) {
    const std::size_t number_end = price.find(' ');
    if (number_end == std::string::npos ||
        price.compare(number_end, std::string::npos, " left") != 0)
        return 0;
    int left = 0;
    const auto [end, error] = std::from_chars(price.data(), price.data() + number_end, left);
    return error == std::errc() && end == price.data() + number_end ? left : 0;
}

// Keeps the order of the list, because where nodes overlap the touch goes to the one listed first.
// An entry with missing fields still becomes a node, of level 0 at 0, 0.
std::vector<Node> Nodes(const Json& list) {
    std::vector<Node> nodes;
    if (!list.is_array()) return nodes;
    for (const Json& node : list)
        nodes.push_back(
            {Number<int>(node, "level"), Number<float>(node, "x"), Number<float>(node, "y")});
    return nodes;
}

void ReadInventory(const Json& inventory, BotState& state) {
    state.current_tab = Text(inventory, "tab");
    state.holding = !Member(inventory, "holding").is_null();
    state.delete_x = Number<float>(Member(inventory, "delete"), "x");
    state.delete_y = Number<float>(Member(inventory, "delete"), "y");
    for (size_t i = 0; i < state.tabs.size(); ++i) {
        Tab& tab = state.tabs[i];
        const char* name = TabName(kInventoryTabs[i]);
        tab.name = name;
        const Json& described = Member(Member(inventory, "tabs"), name);
        tab.items = Nodes(Member(described, "items"));
        tab.boxes = Nodes(Member(described, "boxes"));
        tab.count = Number<int>(described, "count");
        tab.capacity = Number<int>(described, "capacity");
        tab.equipped = Number<int>(Member(inventory, "equipped"), name);
        const Json& slot = Member(Member(inventory, "slots"), name);
        tab.slot_x = Number<float>(slot, "x");
        tab.slot_y = Number<float>(slot, "y");
    }
}

// Appends to `offers`, so skills and gears share one vector and only the `gear` flag tells them
// apart. The member's key becomes the offer's name.
void ReadOffers(const Json& rows, bool gear, std::vector<Offer>& offers) {
    if (!rows.is_object()) return;
    for (const auto& [name, row] : rows.items())
        offers.push_back({name, gear, Number<int>(row, "level"), Number<float>(row, "value"),
                          Number<float>(row, "next_value"), Number<int>(row, "price"),
                          Text(row, "currency"), Flag(row, "max")});
}

void ReadHero(const Json& hero, BotState& state) {
    state.hero_state = Text(hero, "state");
    const Json& stats = Member(hero, "stats");
    state.hero_damage =
        (Number<float>(stats, "MIN_DAMAGE") + Number<float>(stats, "MAX_DAMAGE")) / 2;
    state.crit_rate = Number<float>(stats, "CRITICAL_CHANGE");
    state.crit_damage = Number<float>(stats, "CRITICAL_DAMAGE");
}

}  // namespace

// Points into this state's own array, so the result is good only as long as the state lives; null
// for an unknown name.
const Tab* BotState::FindTab(const std::string& name) const {
    for (const Tab& tab : tabs)
        if (tab.name == name) return &tab;
    return nullptr;
}

BotState ReadBotState(const Json& members) {
    BotState state;
    const Json& battle = Member(members, "battle");
    state.in_battle = battle.is_object();
    state.kills = Number<int>(battle, "number_enemy_killed");
    state.boss_notice = Flag(battle, "boss_notice");
    state.boss_fighting = Flag(Member(battle, "enemy"), "boss");
    ReadHero(Member(members, "hero"), state);
    const Json& user = Member(members, "user_data");
    state.level = Number<int>(user, "level_process");
    state.coins = Number<long long>(user, "Coin");
    state.gems = Number<long long>(user, "Diamond");
    state.craft_charges = Number<int>(Member(members, "craft"), "charges");
    state.dialog = Text(members, "dialog");
    const Json& ads = Member(members, "ads");
    state.ad_showing = Text(ads, "showing");
    state.ad_close_shown = Flag(members, "ad_close");
    state.rewarded_ad_ready = Flag(Member(ads, "loaded"), "reward_video");
    state.prize_ad_ready = Flag(Member(ads, "loaded"), "rewarded");
    state.consent_asked = Flag(Member(members, "consent"), "panel_shown");
    state.message = Text(Member(members, "ui"), "message");
    state.tutorial_bubble = !Member(Member(members, "tutorial"), "message").is_null();
    ReadInventory(Member(members, "inventory"), state);
    state.merge_all = Number<int>(Member(members, "merge_all"), "merges");
    state.auto_boss = Flag(Member(members, "settings"), "auto_boss");
    state.away_shown = Flag(Member(members, "away"), "shown");
    state.away_coins = Number<int>(Member(members, "away"), "coins");
    ReadOffers(Member(members, "skills"), false, state.offers);
    ReadOffers(Member(members, "gears"), true, state.offers);
    // The shop is read only while it is open, as a player sees its buttons.
    if (const Json& packs = Member(Member(members, "shop"), "packs");
        state.dialog == "Shop" && packs.is_array())
        for (const Json& pack : packs) {
            const bool gems = Text(pack, "kind") == "gems";
            // A button paid by watching shows on its price how many videos are left this hour.
            for (const char* button : {"buy", "ad"}) {
                const Json& shown = Member(pack, button);
                const std::string name = Text(shown, "button");
                if (name.empty() || VideosLeft(Text(shown, "price")) <= 0) continue;
                (gems ? state.shop_gem_ads : state.shop_coin_ads).push_back(name);
            }
        }
    const Json& boosts = Member(members, "boosts");
    if (boosts.is_object())
        for (const auto& [name, row] : boosts.items())
            state.boosts.push_back(
                {name, Text(row, "state"), Number<int>(row, "price"), Text(row, "currency")});
    return state;
}

Json DescribeForBot() {
    return {
        {"battle", DescribeBattle()},       {"hero", DescribeHero()},
        {"user_data", DescribeUserData()},  {"ui", DescribeMainScreen()},
        {"inventory", DescribeInventory()}, {"craft", DescribeCraft()},
        {"dialog", DescribeDialog()},       {"skills", DescribeSkills()},
        {"gears", DescribeGears()},         {"boosts", DescribeBoosts()},
        {"ads", DescribeAdsOnScreen()},     {"consent", DescribeConsent()},
        {"tutorial", DescribeTutorial()},   {"merge_all", DescribeMergeAll()},
        {"settings", DescribeSettings()},   {"away", DescribeAway()},
        {"ad_close", LocalAdCloseShown()},  {"shop", DescribeShop()},
    };
}

}  // namespace bot
