// The headless run's state dump: one JSON object of what a player and a test can observe. Each
// feature describes its own member; the engine's facts (time, scene, sounds, log) are read here.
#pragma once

#include <string>

#include "engine/core/result.h"
#include "engine/json/document.h"

namespace app {

using DumpJson = engine::json::Document;

DumpJson DumpSounds();  // the sounds played since the previous dump (the last 10,000), in order
DumpJson DumpLog();
// Every text a player can read now, in drawing order (engine::CollectShownTexts).
DumpJson DumpTexts();

// Every member, in the documented order.
DumpJson MakeDump();
// A message naming the file when it cannot be written.
engine::Result<void> WriteDump(const std::string& file);

}  // namespace app
