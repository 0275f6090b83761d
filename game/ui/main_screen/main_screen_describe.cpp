// The counters read back from their texts: they trail the saved balance while coins fly.

#include "game/ui/main_screen/main_screen_describe.h"

#include <cstdlib>

#include "game/items/boosts/boost_enum.h"
#include "game/kit/messages/messages_describe.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/main_screen/ui_play.h"
#include "game/ui/main_screen/ui_top.h"

namespace {

using engine::json::Document;

Document ShownNumber(const engine::Ref<engine::Text>& text) {
    if (!text) return nullptr;
    char* end = nullptr;
    const long value = std::strtol(text->text.c_str(), &end, 10);
    if (end == text->text.c_str()) return nullptr;
    return value;
}

}  // namespace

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

engine::json::Document DescribeBoostIcons() {
    const UIGame* game = UIGame::Instance.get();
    const UIPlay* play = game ? game->ui_play.get() : nullptr;
    if (!play) return nullptr;
    Document names = Document::array();
    for (const UIPlay::BoostDisplay& shown : play->boost_display)
        if (shown.boost_transform) names.push_back(BoostName(shown.id));
    return names;
}
