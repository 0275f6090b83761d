// The headless run's state dump.

#include "app/dump.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/ui/shown_texts.h"
#include "game/ads/ads_describe.h"
#include "game/ads/consent/consent_describe.h"
#include "game/battle/hero/hero_describe.h"
#include "game/battle/loop/battle_describe.h"
#include "game/core/save/save_describe.h"
#include "game/core/state/contains_describe.h"
#include "game/items/boosts/boosts_describe.h"
#include "game/items/character/character_describe.h"
#include "game/items/crafting/craft_describe.h"
#include "game/items/gear/gear_describe.h"
#include "game/items/inventory/inventory_describe.h"
#include "game/items/merge_all/merge_all_describe.h"
#include "game/items/skills/skills_describe.h"
#include "game/kit/dialogs/dialog_describe.h"
#include "game/kit/messages/messages_describe.h"
#include "game/ui/away/welcome_back_describe.h"
#include "game/ui/desktop_keys/desktop_keys_describe.h"
#include "game/ui/main_screen/main_screen_describe.h"
#include "game/ui/rebirth/rebirth_describe.h"
#include "game/ui/settings/settings_describe.h"
#include "game/ui/settings/transfer/save_transfer_describe.h"
#include "game/ui/shop/shop_describe.h"
#include "game/ui/tutorial/tutorial_describe.h"

namespace app {
// Reading the sounds uses them up: the list is cleared at the end, so a second call straight after
// gives an empty array.
DumpJson DumpSounds() {
    const auto& played = engine::AudioSystem::PlayedClipNames();
    // kept never exceeds the size, so the unsigned subtraction below cannot wrap. With a limit of
    // 10,000 and 10,050 names, copying starts at index 50.
    const size_t kept = std::min(played.size(), engine::AudioSystem::kPlayedKept);
    DumpJson sounds = DumpJson::array();
    for (size_t i = played.size() - kept; i < played.size(); ++i) sounds.push_back(played[i]);
    // Must follow the loop, because played is a reference to the audio system's own list and not a
    // copy.
    engine::AudioSystem::ClearPlayed();  // the next dump starts from here
    return sounds;
}

// Unlike DumpSounds, this clears nothing, so dumping does not use the log up.
DumpJson DumpLog() {
    return engine::LogBuffer::Lines();
}

namespace {

// Thousandths: enough for any layout check, and free of the float's noise digits.
double WorldUnits(float value) {
    // Widened before the rounding, so the result is the double nearest the short decimal: 0.1f
    // widens to 0.10000000149, becomes 100 after scaling and rounding, and ends as 0.1.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

}  // namespace

DumpJson DumpTexts() {
    // Starts as an array, so a screen without texts still gives a list to readers.
    DumpJson texts = DumpJson::array();
    for (const engine::ShownText& shown : engine::CollectShownTexts()) {
        // Made afresh for each text, since the move below empties it.
        DumpJson rect;
        rect["x"] = WorldUnits(shown.rect.x);
        rect["y"] = WorldUnits(shown.rect.y);
        rect["width"] = WorldUnits(shown.rect.width);
        rect["height"] = WorldUnits(shown.rect.height);
        DumpJson text;
        text["name"] = shown.name;
        text["text"] = shown.text;
        text["rect"] = std::move(rect);
        text["size"] = WorldUnits(shown.size);
        text["wrap"] = shown.wrap;
        texts.push_back(std::move(text));
    }
    return texts;
}

// Not a pure read: DumpSounds clears the list of played sounds, so two dumps in a row differ in
// "sounds" even when the game has not moved. Take one dump and keep it if the state is needed
// twice.
DumpJson MakeDump() {
    DumpJson dump;
    dump["time"] = engine::Time::time();
    dump["frame"] = engine::Time::frameCount();
    dump["scene"] = engine::SceneManager::GetActiveScene().name();
    dump["user_data"] = DescribeUserData();
    dump["contains"] = DescribeContains();
    dump["hero"] = DescribeHero();
    dump["battle"] = DescribeBattle();
    dump["ui"] = DescribeMainScreen();
    dump["sounds"] = DumpSounds();
    dump["log"] = DumpLog();
    dump["inventory"] = DescribeInventory();
    dump["craft"] = DescribeCraft();
    dump["merge_all"] = DescribeMergeAll();
    dump["dialog"] = DescribeDialog();
    dump["information"] = DescribeInformation();
    dump["char_info"] = DescribeCharInfo();
    dump["rebirth"] = DescribeRebirth();
    dump["skills"] = DescribeSkills();
    dump["gears"] = DescribeGears();
    dump["boosts"] = DescribeBoosts();
    dump["boost_icons"] = DescribeBoostIcons();
    dump["settings"] = DescribeSettings();
    dump["save_transfer"] = DescribeSaveTransfer();
    dump["shop"] = DescribeShop();
    dump["tutorial"] = DescribeTutorial();
    dump["ads"] = DescribeAds();
    dump["consent"] = DescribeConsent();
    dump["desktop"] = DescribeDesktop();
    dump["texts"] = DumpTexts();
    dump["boost_row"] = DescribeBoostRow();
    dump["away"] = DescribeAway();
    return dump;
}

// The dump is built before the file is written, so a failed write has already used up the sounds,
// and a retry would lack them.
engine::Result<void> WriteDump(const std::string& file) {
    if (engine::files::WriteText(file, MakeDump().dump(2) + "\n")) return {};
    return {"cannot write the dump '" + file + "'"};
}

}  // namespace app
