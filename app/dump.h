// The headless run's state dump: one JSON object of what a player and a test can observe, one
// function per member so later parts of the game add theirs beside these.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

using DumpJson = nlohmann::ordered_json;

DumpJson DumpUserData();  // exactly the save file's object
DumpJson DumpContains();  // every run-time shared value
DumpJson DumpHero();      // null without a hero
DumpJson DumpBattle();    // null outside the battle
DumpJson DumpUi();
DumpJson DumpSounds();  // the sounds played since the previous dump, in order
DumpJson DumpLog();

// Every member, in the documented order; the inventory's own members (app/dump_inventory.h)
// come last.
DumpJson MakeDump();
// False with a message naming the file when it cannot be written.
bool WriteDump(const std::string& file, std::string& error);

}  // namespace app
