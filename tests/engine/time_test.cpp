// The frame counter grows with play time and must outlast any session.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/time.h"

namespace engine {
namespace {

TEST(Time, FrameCountHoldsMoreThanA32BitCount) {
    using Count = decltype(Time::frameCount());
    EXPECT_TRUE(std::is_signed_v<Count>);
    EXPECT_GE(std::numeric_limits<Count>::max(), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace engine
