// The headless run's state dump.

#include "app/dump.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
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
#include "game/ui/settings/settings_describe.h"
#include "game/ui/tutorial/tutorial_describe.h"

namespace app {
DumpJson DumpSounds() {
    const auto& played = engine::AudioSystem::PlayedClipNames();
    const size_t kept = std::min(played.size(), engine::AudioSystem::kPlayedKept);
    DumpJson sounds = DumpJson::array();
    for (size_t i = played.size() - kept; i < played.size(); ++i) sounds.push_back(played[i]);
    engine::AudioSystem::ClearPlayed();  // the next dump starts from here
    return sounds;
}

DumpJson DumpLog() {
    return engine::LogBuffer::Lines();
}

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
    dump["skills"] = DescribeSkills();
    dump["gears"] = DescribeGears();
    dump["boosts"] = DescribeBoosts();
    dump["boost_icons"] = DescribeBoostIcons();
    dump["settings"] = DescribeSettings();
    dump["tutorial"] = DescribeTutorial();
    dump["ads"] = DescribeAds();
    dump["consent"] = DescribeConsent();
    dump["desktop"] = DescribeDesktop();
    dump["away"] = DescribeAway();
    return dump;
}

engine::Result<void> WriteDump(const std::string& file) {
    if (engine::files::WriteText(file, MakeDump().dump(2) + "\n")) return {};
    return {"cannot write the dump '" + file + "'"};
}

}  // namespace app
