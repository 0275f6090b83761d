#include "game/bot/shop_ads.h"

namespace bot {

std::optional<Action> ShopAds::Visit(const BotState& state, double now, bool gems_only) {
    if (state.dialog != "Shop") {
        if (now < next_visit_ || !state.dialog.empty() || !state.prize_ad_ready)
            return std::nullopt;
        pressed_ = 0;
        visit_end_ = now + kVisitSeconds;
        return Action{"bot: open the shop for its advertisements", {Input::Click("InteractShop")}};
    }
    std::vector<std::string> buttons = state.shop_gem_ads;
    if (!gems_only)
        buttons.insert(buttons.end(), state.shop_coin_ads.begin(), state.shop_coin_ads.end());
    // The advertisement covers the shop: the next button is pressed once it is over.
    if (pressed_ < buttons.size() && now < visit_end_) {
        if (!state.prize_ad_ready) return Action{};  // the next one is loading
        const std::string& button = buttons[pressed_++];
        return Action{"bot: watch the shop's advertisement " + button, {Input::Click(button)}};
    }
    next_visit_ = now + kVisitInterval;
    return Action{"bot: close Shop", {Input::Click("InteractCloseShop")}};
}

}  // namespace bot
