// Pointer and key input: injected events become Down, held and Up on the right frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Injects pointer and key events and checks what the Input queries report on each frame. Injected
// events wait in a queue until world.Tick latches them, so a test injects, ticks and then reads.
// PointerFrame and KeyFrame pack the three queries into one short string, which lets a whole
// sequence of frames be compared at once. At most one press or release is taken per frame, which
// keeps quick taps visible.
constexpr float kStep = 1.0f / 60;

// What the pointer reads on one frame: D = down, H = held, U = up, '.' = nothing.
std::string PointerFrame() {
    std::string s;
    s += Input::GetMouseButtonDown(0) ? 'D' : '.';
    s += Input::GetMouseButton(0) ? 'H' : '.';
    s += Input::GetMouseButtonUp(0) ? 'U' : '.';
    return s;
}

// Uses the same letters as PointerFrame, for a single named key.
std::string KeyFrame(const char* name) {
    std::string s;
    s += Input::GetKeyDown(name) ? 'D' : '.';
    s += Input::GetKey(name) ? 'H' : '.';
    s += Input::GetKeyUp(name) ? 'U' : '.';
    return s;
}

class InputTest : public ::testing::Test {
  protected:
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
};

TEST_F(InputTest, PressHoldRelease) {
    std::vector<std::string> frames;
    // Nothing changes yet; the press shows after the next tick.
    Input::InjectPointer(true, {10, 20});
    world.Tick(kStep);
    frames.push_back(PointerFrame());
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    world.Tick(kStep);
    frames.push_back(PointerFrame());
    Input::InjectPointer(false, {30, 40});
    world.Tick(kStep);
    frames.push_back(PointerFrame());
    world.Tick(kStep);
    frames.push_back(PointerFrame());
    // Down and held overlap on the frame of the press, but the release frame reports Up without
    // held.
    EXPECT_EQ(frames, (std::vector<std::string>{"DH.", ".H.", "..U", "..."}));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
}

TEST_F(InputTest, TapBetweenTwoFramesIsNotLost) {
    Input::InjectPointerMove({1, 1});
    Input::InjectPointer(true, {5, 6});
    Input::InjectPointerMove({7, 8});
    Input::InjectPointer(false, {9, 9});
    Input::InjectPointer(true, {2, 2});
    Input::InjectPointer(false, {3, 3});
    struct Frame {
        std::string buttons;
        Vector3 position;
    };
    // The move to (1, 1) is overtaken by the press at (5, 6) in the same frame. The move to (7, 8)
    // comes after the press, so it waits and is overtaken by the release at (9, 9). Four button
    // changes thus take four frames, and the fifth keeps the last position.
    const std::vector<Frame> expected = {
        {"DH.", {5, 6}}, {"..U", {9, 9}}, {"DH.", {2, 2}}, {"..U", {3, 3}}, {"...", {3, 3}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        world.Tick(kStep);
        EXPECT_EQ(PointerFrame(), expected[i].buttons) << "frame " << i;
        EXPECT_EQ(Input::mousePosition(), expected[i].position) << "frame " << i;
    }
}

TEST_F(InputTest, MovesAfterAPressWaitAndEventsDuringAFrameWaitForTheNext) {
    Input::InjectPointer(true, {1, 1});
    Input::InjectPointer(true, {4, 4});  // the backend may repeat a press as the finger moves
    world.Tick(kStep);
    EXPECT_EQ(PointerFrame(), "DH.");
    EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0)) << "the press is seen where it began";
    EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "there is only the primary pointer";
    Input::InjectPointer(false, {6, 6});
    EXPECT_EQ(PointerFrame(), "DH.") << "the frame keeps what it latched";
    // The repeated press at (4, 4) is used up here along with the release: it gives no second
    // Down, and the position ends at (6, 6).
    world.Tick(kStep);
    EXPECT_EQ(PointerFrame(), "..U");
    EXPECT_EQ(Input::mousePosition(), Vector3(6, 6, 0));
}

TEST_F(InputTest, KeysByNameInAnyCaseEachWithItsOwnQueue) {
    // Both spellings reach the same key, so this down and up take two frames, while q has its own
    // queue and goes down in the first.
    Input::InjectKey("Space", true);
    Input::InjectKey("space", false);
    Input::InjectKey("q", true);
    // Each row is a frame, with space, Q and escape in that order; escape was never injected and
    // stays blank.
    const std::vector<std::vector<std::string>> expected = {
        {"DH.", "DH.", "..."}, {"..U", ".H.", "..."}, {"...", ".H.", "..."}};
    for (size_t i = 0; i < expected.size(); ++i) {
        world.Tick(kStep);
        const std::vector<std::string> seen = {KeyFrame("space"), KeyFrame("Q"),
                                               KeyFrame("escape")};
        EXPECT_EQ(seen, expected[i]) << "frame " << i;
    }
    EXPECT_EQ(PointerFrame(), "...");
}

// Uses plain TEST because the fixture would create a world first.
TEST(InputWithoutWorld, ReadsNothingAndDropsEvents) {
    Input::InjectPointer(true, {1, 1});
    Input::InjectKey("space", true);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("space"));
    // A world made afterwards must start empty, so events injected earlier were dropped, not kept
    // for it.
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    world.Tick(kStep);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKey("space"));
}

}  // namespace
}  // namespace engine
