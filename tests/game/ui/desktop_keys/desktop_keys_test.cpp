// Where F12 puts the next screenshot: the first free number, so none is ever written over.
#include "game/ui/desktop_keys/desktop_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/scratch_folder.h"

namespace {

// Each case fills a temporary screenshots folder with small files and compares the path that
// DesktopKeys::NextScreenshotPath picks with the expected one. Only the names matter, not the
// contents.
struct Taken {
    const char* name;
    std::vector<const char*> files;  // already in screenshots/
    const char* next;
};

class NextScreenshot : public testing::TestWithParam<Taken> {
  protected:
    ScratchFolder data_{"desktop_keys"};
};

TEST_P(NextScreenshot, IsTheFirstFreeNumber) {
    const Taken& c = GetParam();
    // An ofstream does not create missing folders, so without this line the files below would
    // silently not exist.
    std::filesystem::create_directories(data_ / "screenshots");
    // The temporary stream closes at the end of its statement, so each file is on disk before the
    // path is asked for.
    for (const char* file : c.files) std::ofstream(data_ / "screenshots" / file) << "png";
    EXPECT_EQ(DesktopKeys::NextScreenshotPath(data_.path()), data_ / "screenshots" / c.next);
}

// The last case shows that the number must have its four digits: screenshot-1.png does not occupy
// number 1.
INSTANTIATE_TEST_SUITE_P(
    Folders, NextScreenshot,
    testing::Values(
        Taken{"Empty", {}, "screenshot-0001.png"},
        Taken{"TwoTaken", {"screenshot-0001.png", "screenshot-0002.png"}, "screenshot-0003.png"},
        Taken{"AGapIsFilled", {"screenshot-0002.png"}, "screenshot-0001.png"},
        Taken{"OtherFilesDoNotCount", {"holiday.png", "screenshot-1.png"}, "screenshot-0001.png"}),
    [](const testing::TestParamInfo<Taken>& info) { return std::string(info.param.name); });

}  // namespace
