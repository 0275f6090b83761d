// The save transfer panel as it runs in a browser, on a page that downloads and picks files (a
// stand-in platform): the export is handed over under the day's name, a picked file goes
// through the same question as a path, and one that is no save is refused.
#include "game/ui/settings/transfer/save_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/art/art_library.h"
#include "game/core/save/save_clock.h"
#include "game/core/save/user_data.h"
#include "game/ui/settings/transfer/save_transfer_describe.h"
#include "game/ui/settings/transfer/save_transfer_layout.h"
#include "tests/game/game_state_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Page {
    fs::path downloaded;
    fs::path pick_to;
    bool landed = false;
};

class PagePlatform : public engine::Platform {
  public:
    explicit PagePlatform(Page& page) : page_(page) {}
    bool CaptureFrame(const fs::path&) override { return false; }
    // Without paths to name, the panel has to use the download and the file picker below.
    bool NamesFilesByPath() const override { return false; }
    // Only notes the path and leaves the file where it is, so the test can read the export back.
    bool OfferDownload(const fs::path& file) override {
        page_.downloaded = file;
        return true;
    }
    // Returns at once with nothing picked. The file comes later, when the test writes it to this
    // destination.
    bool PickUpload(const fs::path& destination) override {
        page_.pick_to = destination;
        return true;
    }
    // Reading the flag also clears it, so one picked file is reported once.
    bool TakeUpload() override { return std::exchange(page_.landed, false); }

  private:
    Page& page_;
};

// Reads in binary so that the bytes come back unchanged. A file that cannot be opened gives an
// empty text, not an error.
std::string ReadBack(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BrowserTransferTest : public GameStateTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(ArtLibrary::Load(BRINDLEMOOR_CONTENT_DIR).error, "");
        // Installed before the panel is built, so the panel meets the browser's platform from the
        // start.
        engine::Platform::Install(std::make_unique<PagePlatform>(page_));
        world_ = std::make_unique<engine::World>(
            engine::WorldOptions{.seed = 1, .data_dir = data_.path(), .echo_log = false});
        StartSaveFolder(data_);
        // Set only in memory, after the save folder is ready, so an export that holds 321 must
        // have taken the progress being played.
        UserData::Instance.Coin = 321;
        {
            engine::World::BuildScope scope(*world_);
            transfer_ = &BuildSaveTransfer();
        }
        transfer_->browser_folder = page_folder_.path();
        Tick();
    }
    void TearDown() override {
        // The world goes first, while the platform its panel uses is still installed. The platform
        // is removed before page_, which it refers to, is destroyed.
        world_.reset();
        engine::Platform::Install(nullptr);
    }
    void Tick() { world_->Tick(1.0f / 60); }
    // The page lands `text` as the picked file.
    void Pick(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // landed is raised. An import must have begun, since that is what sets pick_to.
        std::ofstream(page_.pick_to, std::ios::binary) << text;
        page_.landed = true;
        Tick();
    }

    Page page_;
    ScratchFolder data_{"transfer-data"};
    ScratchFolder page_folder_{"transfer-page"};
    std::unique_ptr<engine::World> world_;
    engine::Ref<SaveTransfer> transfer_;
};

TEST_F(BrowserTransferTest, ExportIsDownloadedUnderTheDaysNameWithThePlayedProgress) {
    transfer_->Begin(SaveTransfer::Way::Export);
    const std::string name = ExportFileName(SaveClock::Now());
    EXPECT_EQ(page_.downloaded, page_folder_.path() / name);
    EXPECT_NE(ReadBack(page_.downloaded).find("\"Coin\":321"), std::string::npos);
    const engine::json::Document shown = DescribeSaveTransfer();
    EXPECT_EQ(shown["step"], "told");
    EXPECT_EQ(shown["lines"], engine::json::Document::array({"Downloaded as:", name}));
}

TEST_F(BrowserTransferTest, APickedSaveIsShownAndCancelLeavesTheSave) {
    const std::string before = ReadBack(data_.path() / "data.dat");
    transfer_->Begin(SaveTransfer::Way::Import);
    EXPECT_EQ(DescribeSaveTransfer()["step"], "picking");
    Tick();  // nothing picked yet: it waits
    EXPECT_EQ(DescribeSaveTransfer()["step"], "picking");
    // One gem and one weapon check the singular wording, 4000 the thousands separator, and the
    // boxes left out must count as 0.
    Pick(R"({"Coin":4000,"Diamond":1,"level_process":7,"weapons":[1]})");
    const engine::json::Document asked = DescribeSaveTransfer();
    EXPECT_EQ(asked["step"], "confirm");
    EXPECT_EQ(asked["lines"][1], "Level 7: 4,000 coins, 1 gem");
    EXPECT_EQ(asked["lines"][2], "1 item, 0 unopened boxes");
    EXPECT_EQ(asked["path"], nullptr);
    transfer_->InteractCancel();
    EXPECT_EQ(DescribeSaveTransfer()["step"], "closed");
    // Until the player confirms, the import may neither touch the save nor leave a backup copy
    // beside it.
    EXPECT_EQ(ReadBack(data_.path() / "data.dat"), before);
    EXPECT_FALSE(fs::exists(data_.path() / "data.dat.before-import-1"));
}

TEST_F(BrowserTransferTest, APickedFileThatIsNoSaveIsRefused) {
    transfer_->Begin(SaveTransfer::Way::Import);
    Pick("<html>not a save</html>");
    const engine::json::Document told = DescribeSaveTransfer();
    // The panel goes straight to its closing message without asking, and since there is nothing to
    // decide it offers OK and no cancel.
    EXPECT_EQ(told["step"], "told");
    EXPECT_EQ(told["lines"][0], "That file is no save. Nothing changed:");
    EXPECT_EQ(told["confirm"], "OK");
    EXPECT_EQ(told["cancel"], false);
}

}  // namespace
