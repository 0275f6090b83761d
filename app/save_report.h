// `run --report-saves`: one line on standard output per save read or written, so a test that
// kills the game can tell from outside which saves were completed.
#pragma once

namespace app {

// From now on prints `save loaded ID TIME`, `save writing ID TIME`, `save written ID TIME` and
// `save changed - TIME` (the progress first differs from the last save written), each line
// flushed at once; ID names the save's text (the same text, the same ID within one build),
// `none` for a new game; TIME is the game time in seconds.
void ReportSaves();

}  // namespace app
