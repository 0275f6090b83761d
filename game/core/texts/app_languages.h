// Every text the game shows the player: English only, with colour mark-up and {0}/{1} slots.
// Fill the slots with TextFormat::Format; the rich-text display reads the colour spans.
#pragma once

#include <string_view>

// Holds the player's texts as compile-time constants, so nothing is loaded before use and a view
// stays valid for the whole run. A text without slots can be shown as it stands. One with {0} or
// {1} is filled first, and the display then turns its colour spans into colour. The slot number is
// the position of the caller's argument, so renumbering or dropping a slot changes what its
// callers must pass. Some texts are filled and then become the slot of another.
struct AppLanguages {
    // Only the number is tinted: 12 gives "Lv." in the surrounding colour and 12 in the span's.
    static constexpr std::string_view Text_lvl = "Lv.<color=#FFFDAE>{0}</color>";
    static constexpr std::string_view Text_max_level_item = "Max Level!!!";
    static constexpr std::string_view Text_not_have_item = "Not Have Item!!!";
    static constexpr std::string_view Text_free = "Free";
    static constexpr std::string_view Text_watch_ads = "Watch";
    // The line break sets the number under the word, and the number stays outside the span, so it
    // keeps the surrounding colour.
    static constexpr std::string_view Text_critical_damage =
        "<color=#FF001F>Critical!</color>\n{0}";
    static constexpr std::string_view Text_miss_damage = "Miss";
    static constexpr std::string_view Text_block_damage = "Block";
    // One whole sentence per tab, without slots, so it can be shown alone or passed whole into the
    // longer text that follows the four.
    static constexpr std::string_view Text_Not_Space_Armor = "No space for armor!!!";
    static constexpr std::string_view Text_Not_Space_Trinket = "No space for trinket!!!";
    static constexpr std::string_view Text_Not_Space_Weapon = "No space for weapon!!!";
    static constexpr std::string_view Text_Not_Space_Shield = "No space for shield!!!";
    // After one of the four above.
    static constexpr std::string_view Text_Not_Space_No_Merge =
        "{0}\nNothing merges: drag one to the trash.";
    static constexpr std::string_view Text_Not_Enough_Coin = "Not enough coin!";
    // The gem message shares the coin wording on purpose: the game shows the same words.
    static constexpr std::string_view Text_Not_Enough_Gem = "Not enough coin!";
    static constexpr std::string_view Text_Unknown = "Unknown";
    static constexpr std::string_view Text_Ad_Not_Available =
        "Ad is not ready at the moment! Please try again later!";
    // Told apart from the text above: there no video was ready, here one was started but not
    // played to its end.
    static constexpr std::string_view Text_Reward_Not_Earned =
        "Reward not earned: the video did not play to the end.";
    // The unit is part of the text, so pass the bare number: 8 reads "Next box in 8s".
    static constexpr std::string_view Text_next_box_in = "Next box in {0}s";
    static constexpr std::string_view Text_box_for_coins = "A box now: {0} coins";
    static constexpr std::string_view Text_boss_after_fight = "The boss comes after this fight!";
    // The dash lies outside ASCII and takes three bytes in UTF-8, so the view's size is larger
    // than its count of characters, and the font needs that glyph.
    static constexpr std::string_view Text_hero_fell =
        "Your hero fell — merge and equip stronger items";
    static constexpr std::string_view Text_level_up = "LEVEL {0}!";
    // Two bare slots around a slash: 7 and 10 read "7/10".
    static constexpr std::string_view Text_kills = "{0}/{1}";
    // Says that saving has stopped for the rest of the run, as when GameState's save_held is set.
    static constexpr std::string_view Text_Progress_Not_Saved =
        "Saved game cannot be read! Nothing is saved until a restart.";
    static constexpr std::string_view Text_Paused = "Paused";
    // The key is written into the words, so this text must change together with the key that ends
    // the pause.
    static constexpr std::string_view Text_Paused_Hint = "Press P to play on";
    static constexpr std::string_view Text_Screenshot_Saved = "Saved {0}";
    static constexpr std::string_view Text_Screenshot_Not_Saved = "Screenshot not saved";
    static constexpr std::string_view Text_Bug_Report = "Bug report";
    // The slot has a line of its own, which leaves a long name the full width.
    static constexpr std::string_view Text_Bug_Report_Saved =
        "Bug report saved in the data folder:\n{0}";
    static constexpr std::string_view Text_Bug_Report_Not_Saved = "Bug report not saved";
    // The fault here is the data folder, not the save in it; GameState keeps the reason in
    // save_folder_fault.
    static constexpr std::string_view Text_Folder_Not_Writable =
        "Save folder not writable! Nothing is saved.";
    // Speaks of a write that failed, and unlike the folder's text does not say that saving has
    // stopped.
    static constexpr std::string_view Text_Save_Failed = "Progress could not be saved!";
    static constexpr std::string_view Text_Save_Set_Aside =
        "Saved game could not be read; a copy was kept.";

    // The percent sign is fixed text, so pass 5 for five percent; 0.05 would read "0.05%".
    static constexpr std::string_view Text_Ability_Leech_Life =
        "<color=#FFF800>{0}</color>% Life Stolen per Hit";
    // The plus sign is fixed too, here and in the defence text, so a value with its own sign would
    // show two.
    static constexpr std::string_view Text_Ability_Damage =
        "+<color=#FFF800>{0}</color>% Enhanced Damage";
    static constexpr std::string_view Text_Ability_Def =
        "+<color=#FFF800>{0}</color>% Enhanced Defense";
    static constexpr std::string_view Text_Ability_CritRate =
        "<color=#FFF800>{0}</color>% Increased Crit. Rate";
    static constexpr std::string_view Text_Ability_CritDamage =
        "<color=#FFF800>{0}</color>% Increased Crit. Damage";
    static constexpr std::string_view Text_Ability_SPD =
        "<color=#FFF800>{0}</color>% Increased Attack Speed";
    static constexpr std::string_view Text_Ability_gold_drop =
        "<color=#FFF800>{0}</color>% Extra Gold from Monsters";

    // Three forms that differ in the unit after the number: 15 reads "15%", "15s" or plain "15".
    // Choose by what the value measures.
    static constexpr std::string_view Text_next_value_percent = "Next: <color=#FFF800>{0}</color>%";
    static constexpr std::string_view Text_next_value_time = "Next: <color=#FFF800>{0}</color>s";
    static constexpr std::string_view Text_next_value_normal = "Next: <color=#FFF800>{0}</color>";

    // These names go with the ability texts above by effect. The spelling differs between the
    // groups (crit_rate here, CritRate there), so a constant's name cannot be derived from its
    // partner.
    static constexpr std::string_view Text_name_ability_leech_life = "King of vampire";
    static constexpr std::string_view Text_name_ability_damage = "God of strength";
    static constexpr std::string_view Text_name_ability_def = "Defender";
    static constexpr std::string_view Text_name_ability_crit_rate = "Critical hit rate";
    static constexpr std::string_view Text_name_ability_crit_damage = "Critical Damage";
    static constexpr std::string_view Text_name_ability_spd = "The Faster";
    static constexpr std::string_view Text_name_ability_gold = "Hunter of Treasure";

    // The word "to" asks for the cooldown that results, not the amount taken off: from 10 seconds
    // cut by 2, pass 8.
    static constexpr std::string_view Text_gear_reduce_cooldown_crafting =
        "Reduce Craft Cooldown to <color=#FFF800>{0}</color> Second";
    // The step of 1 is written into the four slot texts and only the total is filled in, so a gear
    // level that adds more would need other words.
    static constexpr std::string_view Text_gear_increase_slot_armor_item =
        "Increased 1 slot to Armor Inventory.\nTotal: <color=#FFF800>{0}</color>";
    static constexpr std::string_view Text_gear_increase_slot_weapon_item =
        "Increased 1 slot to Weapon Inventory.\nTotal: <color=#FFF800>{0}</color>";
    static constexpr std::string_view Text_gear_increase_slot_shield_item =
        "Increased 1 slot to Shield Inventory.\nTotal: <color=#FFF800>{0}</color>";
    static constexpr std::string_view Text_gear_increase_slot_trinket_item =
        "Increased 1 slot to Trinket Inventory.\nTotal: <color=#FFF800>{0}</color>";
    static constexpr std::string_view Text_name_gear_cooldown_craft = "Reduce Craft Cooldown";
    static constexpr std::string_view Text_name_gear_slot_armor_item =
        "More slot for Armor Inventory";
    static constexpr std::string_view Text_name_gear_slot_weapon_item =
        "More slot for Weapon Inventory";
    static constexpr std::string_view Text_name_gear_slot_shield_item =
        "More slot for Shield Inventory";
    static constexpr std::string_view Text_name_gear_slot_trinket_item =
        "More slot for Trinket Inventory";

    static constexpr std::string_view Text_name_boost_increase_gold = "The Hunter";
    static constexpr std::string_view Text_name_boost_increase_damage = "Berserker";
    static constexpr std::string_view Text_name_boost_increase_def = "Guardian";
    static constexpr std::string_view Text_name_boost_rate_drop_gold = "Lucky";
    static constexpr std::string_view Text_name_boost_never_miss = "Never Miss";
    // The first slot is the factor and the second the seconds: 2 and 30 read "Earn x2 Gold In
    // 30s". Unlike the percent sign of the abilities, the x and the s lie inside the colour spans.
    static constexpr std::string_view Text_des_boost_increase_gold =
        "Earn <color=#FFF800>x{0}</color> Gold In <color=#FFF800>{1}s</color>";
    static constexpr std::string_view Text_des_boost_increase_damage =
        "Get <color=#FFF800>x{0}</color> Damage In <color=#FFF800>{1}s</color>";
    static constexpr std::string_view Text_des_boost_increase_def =
        "Get <color=#FFF800>x{0}</color> Defense In <color=#FFF800>{1}s</color>";
    static constexpr std::string_view Text_des_boost_increase_drop_gold =
        "Get <color=#FFF800>x{0}</color> Change Drop Gold In <color=#FFF800>{1}s</color>";
    // With no factor to show, the seconds move to slot {0}. Passing a factor first, as for the
    // other boosts, would show it as the time.
    static constexpr std::string_view Text_des_boost_never_miss =
        "The Attack Never Miss In <color=#FFF800>{0}s</color>";
    // Has no slot, so the time is shown as a text of its own after the colon.
    static constexpr std::string_view Text_time_remaining = "Time Remaining:";
    static constexpr std::string_view Text_available_in = "Available In:";

    static constexpr std::string_view Text_tut_des_welcome = "WELCOME to Brindlemoor!!!";
    static constexpr std::string_view Text_tut_des_start = "Let's start with your Journey";
    // The two literals join into one text, and the space before the closing quote of the first
    // keeps "new" and "item" apart.
    static constexpr std::string_view Text_tut_des_touch_box =
        "Waiting until a gift box will be available and press on the CRAFT BOX to craft the new "
        "item box. The Item Box will appear in your inventory.";
    static constexpr std::string_view Text_tut_des_touch_box_second =
        "Let get the second item box like the first box";
    static constexpr std::string_view Text_tut_des_merge_box =
        "Drag the first item in your inventory and move to the second item at the same level to "
        "merge both of them and make a new item with the highest level.";
    static constexpr std::string_view Text_tut_des_equip_item =
        "Drag your item into the equipment bag to increase your character strength.";
    // The quotes inside are escaped because they are shown to the player as part of the sentence.
    static constexpr std::string_view Text_tut_call_boss =
        "When level bar is full. Press on \"BOSS ICON\" to call boss\"";

    static constexpr std::string_view version_label = "Version {0}";

    static constexpr std::string_view Text_shop_title = "Shop";
    // Under the head of every dialog that sells for a video, before one is started.
    static constexpr std::string_view Text_video_forfeit = "Skipping a video forfeits its reward.";
    // The text adds no digit grouping, so an amount that should read "5,000 Coins" must come in
    // with its comma.
    static constexpr std::string_view Text_coin_pack_name = "{0} Coins";
    // The plural is fixed, so the wording suits amounts above one.
    static constexpr std::string_view Text_gem_pack_amount = "{0} Gems";
    // What a shop button pays, beside its price: "+5,000", "+5 gems".
    static constexpr std::string_view Text_pays_coins = "+{0}";
    // Sign and unit are both in the text: pass 5 to get "+5 gems".
    static constexpr std::string_view Text_pays_gems = "+{0} gems";
    // The shop's videos an hour: what each video button shows, and why a tap shows none.
    static constexpr std::string_view Text_shop_videos_left = "{0} left";
    // The slot counts minutes while UserData keeps the hour's start in seconds, so the caller
    // converts: 1,500 seconds left read as 25.
    static constexpr std::string_view Text_shop_videos_used_up =
        "No more shop videos this hour. Next in {0} min.";
    static constexpr std::string_view Text_sound = "Sound";
    static constexpr std::string_view Text_music = "Music";
    static constexpr std::string_view Text_auto_boss = "Call the boss automatically";
    static constexpr std::string_view Text_reset_ad_choice = "Ask again about ads";
    static constexpr std::string_view Text_export_save = "Export save";
    static constexpr std::string_view Text_import_save = "Import save";
    // The panel a save is moved in and out through.
    static constexpr std::string_view Text_export_prompt = "Write the save to this file:";
    static constexpr std::string_view Text_import_prompt = "Read a save from this file:";
    static constexpr std::string_view Text_export_go = "Export";
    static constexpr std::string_view Text_import_go = "Import";
    // Kept apart from the import label because reading a file changes nothing yet; this word
    // stands for overwriting the save.
    static constexpr std::string_view Text_import_replace = "Replace";
    static constexpr std::string_view Text_transfer_cancel = "Cancel";
    static constexpr std::string_view Text_transfer_ok = "OK";
    static constexpr std::string_view Text_import_question = "Replace your save with this one?";
    // "Level 12: 1,340 coins, 1 gem" and "3 items, 1 unopened box".
    static constexpr std::string_view Text_import_summary = "Level {0}: {1}, {2}";
    // Both slots take whole phrases, so a number arrives with its own singular or plural, as in "3
    // items" and "1 unopened box".
    static constexpr std::string_view Text_import_items = "{0}, {1}";
    // This promise rests on ImportSave, which makes the copy before it writes and replaces nothing
    // when the copy cannot be made.
    static constexpr std::string_view Text_import_keeps = "Your current save is kept as a copy.";
    static constexpr std::string_view Text_import_picking = "Choose a save file to import.";
    // Ends in a colon with no slot, so the place is shown after it as a separate text. The
    // download has wording of its own, as it names no folder.
    static constexpr std::string_view Text_exported = "Saved to:";
    static constexpr std::string_view Text_exported_download = "Downloaded as:";
    static constexpr std::string_view Text_export_failed = "The save was not exported:";
    // "Nothing changed" holds because ReadImport refuses a file before ImportSave has touched the
    // data folder. The reason follows the colon.
    static constexpr std::string_view Text_not_a_save = "That file is no save. Nothing changed:";
    // For the later step: the file was read as a save, but keeping the copy or writing the new
    // save failed.
    static constexpr std::string_view Text_import_failed = "The save was not replaced:";
    static constexpr std::string_view Text_imported = "Save imported";

    // The rebirth dialog and its button in the character dialog.
    static constexpr std::string_view Text_rebirth_title = "Rebirth";
    static constexpr std::string_view Text_rebirth_count = "Rebirths so far: {0}";
    static constexpr std::string_view Text_rebirth_lead = "A new start, stronger for good.";
    static constexpr std::string_view Text_rebirth_keep_title = "You keep";
    // This list and the one of what is lost are plain words, tied to no rule in code. A change to
    // what a rebirth resets must be made in both.
    static constexpr std::string_view Text_rebirth_keep = "Gems, tutorials done and the bonus";
    static constexpr std::string_view Text_rebirth_lose_title = "You start again";
    static constexpr std::string_view Text_rebirth_lose = "Level, coins, items, skills and gear";
    static constexpr std::string_view Text_rebirth_bonus = "Bonus to coins and damage";
    static constexpr std::string_view Text_rebirth_now = "Now";
    static constexpr std::string_view Text_rebirth_after = "After a rebirth";
    // UserData keeps the bonus as a share, so it is multiplied by 100 first: 0.25 is passed as 25
    // and reads "+25%".
    static constexpr std::string_view Text_rebirth_percent = "+{0}%";
    // Shown below the required level; the next text takes its place once that level is reached.
    static constexpr std::string_view Text_rebirth_needs = "Reach level {0} to be reborn.";
    static constexpr std::string_view Text_rebirth_ready = "Level {0} reached: you may be reborn.";
    // Level 1 is written out and matches the level_process a new UserData starts with.
    static constexpr std::string_view Text_rebirth_question = "Start again from level 1?";
    static constexpr std::string_view Text_rebirth_start = "Rebirth";
    static constexpr std::string_view Text_rebirth_yes = "Yes, start again";
    // The same word as Text_transfer_cancel in a constant of its own, so either dialog can be
    // reworded alone.
    static constexpr std::string_view Text_rebirth_no = "Cancel";

    // The bottom bar's labels.
    static constexpr std::string_view Text_bar_shop = "Shop";
    // The bar's labels are separate from the dialogs' titles, even where the word is the same as
    // for the shop, so shortening one to fit the bar leaves the title alone.
    static constexpr std::string_view Text_bar_gears = "Gears";
    static constexpr std::string_view Text_bar_craft = "Craft";
    static constexpr std::string_view Text_bar_skills = "Skills";
    static constexpr std::string_view Text_bar_boosts = "Boosts";
};
