// The headless run's script: a JSON array of steps (waits, pointer presses, drags, clicks on
// named objects, keys, pause, dumps, screenshots, answers to an advertisement), read whole before
// anything runs.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace app {

struct WaitStep {
    float seconds = 0;
};
enum class PointerAction { Tap, Press, Move, Release };
struct PointerStep {
    PointerAction action = PointerAction::Tap;
    engine::Vector2 world;
};
struct DragStep {
    engine::Vector2 from, to;
    float seconds = 0;
};
struct ClickStep {
    std::string name;
};
struct PauseStep {
    bool paused = false;
};
struct DumpStep {
    std::string file;
};
struct ScreenshotStep {
    std::string file;
};
enum class AdAnswer { Finish, Skip, Fail };
struct AdStep {
    AdAnswer answer = AdAnswer::Finish;
};
// Keys held together ("left alt+return"), pressed in order, released one frame later.
struct KeyStep {
    std::vector<std::string> keys;
};

// Text typed as the keyboard would ('\b' a backspace, '\n' the return key), then one frame.
struct TypeStep {
    std::string text;
};

using ScriptStep = std::variant<WaitStep, PointerStep, DragStep, ClickStep, PauseStep, DumpStep,
                                ScreenshotStep, AdStep, KeyStep, TypeStep>;

// The error: "script step 3: unknown step 'jump'".
using ScriptResult = engine::Result<std::vector<ScriptStep>>;

// The most steps one wait, drag or run may take: anything longer would not end in any useful
// time, and its count would not fit the loops that play it.
inline constexpr int64_t kMaxRunFrames = 2147483647;

// Whole steps of `frame_seconds` in `seconds` (a hair under a whole step counts as one), or -1
// when that is more than kMaxRunFrames.
int64_t FramesIn(float seconds, float frame_seconds);

// Every wait and drag is checked against the step the run will use.
ScriptResult ParseScript(const std::string& text, float frame_seconds);

// What a step needs from the running game, so the steps can be played without knowing it.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    virtual void RunFrames(int64_t frames) = 0;
    virtual float FrameSeconds() const = 0;
    // A message when the step cannot be done (no such object, no file written).
    virtual engine::Result<void> Dump(const std::string& file) = 0;
    virtual engine::Result<void> Screenshot(const std::string& file) = 0;
    // A message when no advertisement is on screen.
    virtual engine::Result<void> AnswerAd(AdAnswer answer) = 0;
};

struct ScriptFault {
    std::string message;  // "script step N: …" for the first step that failed; empty when none
    bool write_failed = false;  // a dump or screenshot could not be written: not the script's fault
};

// Plays the steps in order, up to the first that fails.
ScriptFault RunScript(const std::vector<ScriptStep>& steps, ScriptHost& host);

}  // namespace app
