// The writer off the frame: the frame goes on while a write runs, and its outcome is taken once.
#include "game/core/save/save_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

// Native only: a browser has no threads, so there the write is made within Start.
TEST(SaveWriterTest, NativeOnlyAWriteRunsWhileTheCallerGoesOnAndItsOutcomeIsTakenOnce) {
    SaveWriter writer;
    EXPECT_FALSE(writer.TakeDone());
    EXPECT_FALSE(writer.Finish());

    std::promise<void> disk;  // the write waits for it, as for a slow disk
    std::shared_future<void> ready = disk.get_future().share();
    writer.Start([ready] {
        ready.wait();
        return SaveWrite{"text", {}, "no space"};
    });
    // Start came back with the write still in hand.
    EXPECT_FALSE(writer.TakeDone());
    disk.set_value();
    const std::optional<SaveWrite> done = writer.Finish();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text, "text");
    EXPECT_EQ(done->error, "no space");
    EXPECT_FALSE(writer.TakeDone());

    writer.Start([] { return SaveWrite{"second", {}, {}}; });
    std::optional<SaveWrite> second;
    for (int tries = 0; !second && tries < 2000; ++tries) {
        second = writer.TakeDone();
        if (!second) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "second");
    EXPECT_FALSE(writer.Finish());
}

}  // namespace
