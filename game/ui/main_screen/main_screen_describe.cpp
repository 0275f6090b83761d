// The counters read back from their texts: they trail the saved balance while coins fly.

#include "game/ui/main_screen/main_screen_describe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/ui/rect_transform.h"
#include "game/items/boosts/boost_enum.h"
#include "game/kit/messages/messages_describe.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"

namespace {

using engine::json::Document;

// Reads the number at the start of the text in base 10 and ignores what follows it, so "12 left"
// gives 12. A missing text gives null.
Document ShownNumber(const engine::Ref<engine::Text>& text) {
    if (!text) return nullptr;
    char* end = nullptr;
    const long value = std::strtol(text->text.c_str(), &end, 10);
    // strtol returns 0 for text without digits as well, so only the end pointer tells a shown "0"
    // from no number.
    if (end == text->text.c_str()) return nullptr;
    return value;
}

}  // namespace

// Each panel and text is checked on its own, so the keys stay the same and a missing part turns
// into a null value.
engine::json::Document DescribeMainScreen() {
    const UIGame* game = UIGame::Instance.get();
    const UITop* top = game ? game->ui_top.get() : nullptr;
    const UIPlay* play = game ? game->ui_play.get() : nullptr;
    return {
        {"coins_shown", top ? ShownNumber(top->text_value_coins) : Document(nullptr)},
        {"gems_shown", top ? ShownNumber(top->text_value_diamond) : Document(nullptr)},
        {"level_label",
         play && play->txt_lvl_process ? Document(play->txt_lvl_process->text) : Document(nullptr)},
        {"message", DescribeShownMessage()},
        {"kill_label",
         play && play->txt_kills ? Document(play->txt_kills->text) : Document(nullptr)},
        {"level_banner", DescribeLevelBanner()},
    };
}

// An empty array means the overlay exists but shows no icon; null means there is no overlay.
engine::json::Document DescribeBoostIcons() {
    const UIGame* game = UIGame::Instance.get();
    const UIPlay* play = game ? game->ui_play.get() : nullptr;
    if (!play) return nullptr;
    Document names = Document::array();
    for (const UIPlay::BoostDisplay& shown : play->boost_display)
        if (shown.boost_transform) names.push_back(BoostName(shown.id));
    return names;
}

engine::json::Document DescribeBoostRow() {
    const UIGame* game = UIGame::Instance.get();
    const UIPlay* play = game ? game->ui_play.get() : nullptr;
    if (!play) return nullptr;
    // Stays empty until the first icon with a rect: starting from a zero rect would stretch the
    // result to the origin.
    std::optional<engine::Rect> row;
    for (const UIPlay::BoostDisplay& shown : play->boost_display) {
        const engine::GameObject* icon = shown.boost_transform.get();
        const auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const engine::Rect r = rect->WorldRect();
        if (!row) {
            row = r;
            continue;
        }
        // The new corner is computed first because the size is measured from it: spans 0 to 1 and
        // 1.1 to 2.1 join as x 0, width 2.1.
        const float x = std::min(row->x, r.x), y = std::min(row->y, r.y);
        row = engine::Rect{x, y, std::max(row->xMax(), r.xMax()) - x,
                           std::max(row->yMax(), r.yMax()) - y};
    }
    if (!row) return nullptr;
    // Rounds to thousandths in double, so a float 0.1 is written as 0.1 and not with its float
    // error.
    const auto units = [](float v) { return std::round(static_cast<double>(v) * 1000) / 1000; };
    return {{"x", units(row->x)},
            {"y", units(row->y)},
            {"width", units(row->width)},
            {"height", units(row->height)}};
}
