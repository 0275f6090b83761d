// The inventory's members of the headless run's state dump: tabs and their nodes, the craft
// charges, the open dialog and the item information panel.
#pragma once

#include <nlohmann/json.hpp>

nlohmann::ordered_json DumpInventory();
nlohmann::ordered_json DumpCraft();
nlohmann::ordered_json DumpDialog();
nlohmann::ordered_json DumpInformation();
