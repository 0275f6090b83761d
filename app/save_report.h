// `run --report-saves`: one line on standard output per save read or written, so a test that
// kills the game can tell from outside which saves were completed.
#pragma once

namespace app {

// From now on prints `save loaded ID`, `save writing ID` and `save written ID`, each line
// flushed at once; ID names the save's text (the same text, the same ID within one build),
// `none` for a new game.
void ReportSaves();

}  // namespace app
