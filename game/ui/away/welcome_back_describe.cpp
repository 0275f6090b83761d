/*
 * Reports the current offer as JSON, with zero seconds and coins when the panel is hidden or no
 * WelcomeBack exists.
 */
#include "game/ui/away/welcome_back_describe.h"

#include "game/ui/away/welcome_back.h"

engine::json::Document DescribeAway() {
    const WelcomeBack* away = WelcomeBack::Instance.get();
    const bool shown = away && away->IsShown();
    return {
        {"shown", shown},
        {"seconds", shown ? away->OfferedSeconds() : 0},
        {"coins", shown ? away->OfferedCoins() : 0},
    };
}
