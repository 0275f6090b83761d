// The path field's editing: what a frame's typed text does to the path, and the end it shows.
#include "game/ui/settings/transfer/path_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Edit {
    const char* before;
    const char* typed;
    const char* after;
    bool returned;
};

TEST(EditPath, AddsCharactersTakesWholeOnesBackDropsControlsAndSeesReturn) {
    for (const Edit& edit : {
             Edit{"~/a", ".json", "~/a.json", false},
             Edit{"~/a.json", "\b\b\b\bsav\n", "~/a.sav", true},
             // A backspace takes a whole character, however many bytes it has.
             Edit{"~/caf\xC3\xA9", "\b", "~/caf", false},
             Edit{"~/\xE2\x80\xA6", "\b\b", "~", false},
             Edit{"", "\b\b", "", false},
             // Tabs, escapes and DEL are not part of a path a player writes.
             Edit{"a",
                  "\t\x1B\x7F"
                  "b",
                  "ab", false},
             Edit{"a", "\r", "a", true},
         }) {
        std::string path = edit.before;
        EXPECT_EQ(EditPath(path, edit.typed), edit.returned) << edit.before << " + " << edit.typed;
        EXPECT_EQ(path, edit.after) << edit.before;
    }
}

TEST(EditPath, StopsAtTheLimitWithoutHalfACharacter) {
    std::string path(kMaxPathBytes - 1, 'a');
    EditPath(path, "\xC3\xA9xyz");
    EXPECT_EQ(path, std::string(kMaxPathBytes - 1, 'a'));
    EditPath(path, "b\xC3\xA9");
    EXPECT_EQ(path, std::string(kMaxPathBytes - 1, 'a') + "b");
}

TEST(PathTail, KeepsAShortPathAndShowsTheEndOfALongOne) {
    EXPECT_EQ(PathTail("~/a.json", 8), "~/a.json");
    EXPECT_EQ(PathTail("/home/player/a.json", 8), "\u2026/a.json");
    EXPECT_EQ(PathTail("/x/caf\xC3\xA9.json", 9), "\u2026af\xC3\xA9.json");
    EXPECT_EQ(PathTail("abc", 0), "");
}

}  // namespace
