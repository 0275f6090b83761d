// The headless run's script: parsing and playing its steps.

#include "app/script.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace app {
namespace {

using Json = nlohmann::json;

// The type tests come first because get throws on a value that is not a number. The point may be
// overwritten even when the answer is false, so callers must drop it then.
bool ReadPoint(const Json& value, engine::Vector2& point) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        return false;
    point = {value[0].get<float>(), value[1].get<float>()};
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool ReadSeconds(const Json& value, float& seconds) {
    if (!value.is_number()) return false;
    seconds = value.get<float>();
    return std::isfinite(seconds) && seconds >= 0;
}

// The longest duration for error messages, rounded down to whole seconds. The product is taken in
// double, since a float cannot hold a frame count near 2^31 exactly.
std::string MaxSeconds(float frame_seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::floor(kMaxRunFrames * double{frame_seconds}));
    return text;
}

// Also reads the object name of a click, which must not be empty either.
bool ReadFile(const Json& value, std::string& file) {
    if (!value.is_string()) return false;
    file = value.get<std::string>();
    return !file.empty();
}

// "Escape", "Left Alt+Return": the engine's key names, joined by '+'.
bool ReadKeys(const Json& value, std::vector<std::string>& keys) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    size_t start = 0;
    // For "Left Alt+Return" the first plus is at 8, giving "Left Alt"; start becomes 9, no further
    // plus is found, and the rest is "Return". An empty piece, as in "A+", is refused, so '+'
    // itself cannot be named as a key.
    for (size_t plus = text.find('+');; plus = text.find('+', start)) {
        const std::string key = text.substr(start, plus - start);
        if (key.empty()) return false;
        keys.push_back(key);
        if (plus == std::string::npos) return true;
        start = plus + 1;
    }
}

// Applies the frame limit while parsing, so playing the step later does not get -1 from FramesIn.
bool ReadSteps(const Json& value, float frame_seconds, float& seconds) {
    return ReadSeconds(value, seconds) && FramesIn(seconds, frame_seconds) >= 0;
}

// One step: an object with exactly one member naming its kind.
std::string ParseStep(const Json& step, float frame_seconds, ScriptStep& out) {
    // An empty return means success. The step type stored in out decides which Player overload
    // RunScript calls.
    if (!step.is_object() || step.size() != 1) return "a step is an object with one member";
    // Copy the key: the items() proxy and what it hands out die with this statement.
    const auto member = step.begin();
    const std::string kind = member.key();
    const Json& value = member.value();
    const std::string bad = "bad value for '" + kind + "'";
    if (kind == "wait") {
        WaitStep wait;
        if (!ReadSteps(value, frame_seconds, wait.seconds))
            return bad + ": expected seconds from 0 to " + MaxSeconds(frame_seconds);
        out = wait;
    } else if (kind == "tap" || kind == "press" || kind == "move" || kind == "release") {
        PointerStep pointer;
        pointer.action = kind == "tap"     ? PointerAction::Tap
                         : kind == "press" ? PointerAction::Press
                         : kind == "move"  ? PointerAction::Move
                                           : PointerAction::Release;
        if (!ReadPoint(value, pointer.world)) return bad + ": expected [x, y]";
        out = pointer;
    } else if (kind == "drag") {
        DragStep drag;
        // Three required members and a size of three leave no room for a misspelt extra one. The
        // contains tests must stay ahead of the lookups, because indexing a const object by a
        // missing key is undefined.
        if (!value.is_object() || !value.contains("from") || !value.contains("to") ||
            !value.contains("seconds") || value.size() != 3 ||
            !ReadPoint(value["from"], drag.from) || !ReadPoint(value["to"], drag.to) ||
            !ReadSteps(value["seconds"], frame_seconds, drag.seconds))
            return bad +
                   ": expected {\"from\": [x, y], \"to\": [x, y], \"seconds\": s}, s from 0 to " +
                   MaxSeconds(frame_seconds);
        out = drag;
    } else if (kind == "click") {
        ClickStep click;
        if (!ReadFile(value, click.name)) return bad + ": expected an object name";
        out = click;
    } else if (kind == "pause") {
        if (!value.is_boolean()) return bad + ": expected true or false";
        out = PauseStep{value.get<bool>()};
    } else if (kind == "dump") {
        DumpStep dump;
        if (!ReadFile(value, dump.file)) return bad + ": expected a file name";
        out = dump;
    } else if (kind == "screenshot") {
        ScreenshotStep shot;
        if (!ReadFile(value, shot.file)) return bad + ": expected a file name";
        out = shot;
    } else if (kind == "ad") {
        // A value that is not a string becomes empty text and so reaches the same refusal as an
        // unknown word.
        const std::string answer = value.is_string() ? value.get<std::string>() : "";
        if (answer == "finish")
            out = AdStep{AdAnswer::Finish};
        else if (answer == "skip")
            out = AdStep{AdAnswer::Skip};
        else if (answer == "fail")
            out = AdStep{AdAnswer::Fail};
        else
            return bad + ": expected \"finish\", \"skip\" or \"fail\"";
    } else if (kind == "key") {
        KeyStep key;
        if (!ReadKeys(value, key.keys))
            return bad + ": expected a key name, or names joined by '+' (\"Left Alt+Return\")";
        out = key;
    } else if (kind == "type") {
        if (!value.is_string()) return bad + ": expected the text to type";
        out = TypeStep{value.get<std::string>()};
    } else {
        return "unknown step '" + kind + "'";
    }
    return {};
}

// Scripts give world positions but the input takes screen ones. The conversion happens as the step
// plays, so it uses the camera of that moment; without a main camera the point passes through
// unchanged.
engine::Vector2 ToScreen(engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return world;
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

// A UI object's position is its pivot, which may lie on an edge, so the middle of its rectangle is
// used instead.
engine::Vector2 CentreOf(engine::GameObject& object) {
    if (const auto* rect = object.GetComponent<engine::RectTransform>())
        return rect->WorldRect().center();
    const engine::Vector3 position = object.transform().position();
    return {position.x, position.y};
}

// A button clipped by a scroll area is scrolled into view first, as a finger would drag it.
void BringIntoView(engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Goes from the nearest parent outwards through nested scroll areas. The rectangle is read
    // again for each one, because scrolling an inner area moves the object.
    for (engine::Transform* at = object.transform().parent(); at; at = at->parent())
        if (auto* scroll = at->gameObject().GetComponent<engine::ScrollRect>())
            scroll->ScrollIntoView(rect->WorldRect());
}

// Plays one step per call, chosen by std::visit, and returns an empty string or the fault's text.
// Input is injected before a frame is run so that this frame can react to it. The host is held by
// reference and must outlive the player.
class Player {
  public:
    explicit Player(ScriptHost& host) : host_(host) {}

    std::string operator()(const WaitStep& step) {
        host_.RunFrames(Frames(step.seconds));
        return {};
    }
    std::string operator()(const PointerStep& step) {
        const engine::Vector2 screen = ToScreen(step.world);
        switch (step.action) {
            case PointerAction::Tap:
                Tap(screen);
                break;
            case PointerAction::Press:
                engine::Input::InjectPointer(true, screen);
                break;
            case PointerAction::Move:
                engine::Input::InjectPointerMove(screen);
                break;
            case PointerAction::Release:
                engine::Input::InjectPointer(false, screen);
                break;
        }
        // Tap has already run its own two frames. The others take one each, so a press and a
        // following move or release land in different frames. A press stays down until a later
        // step releases it.
        if (step.action != PointerAction::Tap) host_.RunFrames(1);
        return {};
    }
    std::string operator()(const DragStep& step) {
        engine::Input::InjectPointer(true, ToScreen(step.from));
        host_.RunFrames(1);
        // At least one move, so a drag of 0 seconds still reaches its end point before the
        // release. The press and the release add a frame each.
        const int64_t frames = std::max<int64_t>(Frames(step.seconds), 1);
        for (int64_t i = 1; i <= frames; ++i) {
            // Runs from just above 0 to exactly 1: with 4 frames, a drag from x 0 to x 10 moves to
            // 2.5, 5, 7.5 and 10.
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            engine::Input::InjectPointerMove(
                ToScreen({step.from.x + (step.to.x - step.from.x) * t,
                          step.from.y + (step.to.y - step.from.y) * t}));
            host_.RunFrames(1);
        }
        engine::Input::InjectPointer(false, ToScreen(step.to));
        host_.RunFrames(1);
        return {};
    }
    std::string operator()(const ClickStep& step) {
        // Looked up when the step plays, not when it is parsed, so earlier steps can open the
        // screen that holds the object.
        engine::GameObject* object = engine::Find(step.name);
        if (!object) return "no active object named '" + step.name + "'";
        BringIntoView(*object);
        // The centre is taken after the scrolling, which may have moved the object.
        Tap(ToScreen(CentreOf(*object)));
        return {};
    }
    std::string operator()(const PauseStep& step) {
        engine::World::Current().SendApplicationPause(step.paused);
        host_.RunFrames(1);
        return {};
    }
    // The result's error text serves directly as the step's fault. No frame runs here or for a
    // screenshot, so the two in a row show the same frame.
    std::string operator()(const DumpStep& step) { return host_.Dump(step.file).error; }
    std::string operator()(const ScreenshotStep& step) { return host_.Screenshot(step.file).error; }
    std::string operator()(const KeyStep& step) {
        // Keys go down in the order given and up in reverse, so for "Left Alt+Return" Left Alt is
        // held around the whole of Return. They share one frame held down, and the second frame
        // sees them released.
        for (const std::string& key : step.keys) engine::Input::InjectKey(key, true);
        host_.RunFrames(1);
        for (auto key = step.keys.rbegin(); key != step.keys.rend(); ++key)
            engine::Input::InjectKey(*key, false);
        host_.RunFrames(1);
        return {};
    }
    std::string operator()(const TypeStep& step) {
        engine::Input::InjectText(step.text);
        host_.RunFrames(1);
        return {};
    }
    // The advertisement reacts in the next frame, as it does to a press on its buttons.
    std::string operator()(const AdStep& step) {
        // A refused answer ends the step before a frame is run.
        if (engine::Result<void> answered = host_.AnswerAd(step.answer); !answered)
            return answered.error;
        host_.RunFrames(1);
        return {};
    }

  private:
    // The host's step must equal the one the script was parsed with, or the limit checked then no
    // longer holds. Run passes the same dt to both.
    int64_t Frames(float seconds) const { return FramesIn(seconds, host_.FrameSeconds()); }
    // Press, and release one frame later.
    void Tap(engine::Vector2 screen) {
        engine::Input::InjectPointer(true, screen);
        host_.RunFrames(1);
        engine::Input::InjectPointer(false, screen);
        // Without this frame, the press of a following tap would arrive in the same frame as this
        // release.
        host_.RunFrames(1);
    }

    ScriptHost& host_;
};

}  // namespace

// Whole frames that fit in the time, or -1 when the count is too large or not a number. The small
// addition makes up for float division that lands just under a whole number: 2.99999 counts as 3,
// while 2.5 still gives 2.
int64_t FramesIn(float seconds, float frame_seconds) {
    const float frames = std::floor(seconds / frame_seconds + 1e-4f);
    // The float just above kMaxRunFrames is 2^31: anything from there on is refused.
    if (!(frames >= 0 && frames < 2147483648.0f)) return -1;
    return static_cast<int64_t>(frames);
}

// Stops at the first bad step and returns no steps at all, so a script is played whole or not
// started. An empty array is valid, and Run then treats it like a run without a script.
ScriptResult ParseScript(const std::string& text, float frame_seconds) {
    std::vector<ScriptStep> steps;
    // With exceptions turned off, bad JSON comes back as a discarded value, tested next.
    const Json script = Json::parse(text, nullptr, false);
    if (script.is_discarded()) return {{}, "script: not valid JSON"};
    if (!script.is_array()) return {{}, "script: expected a JSON array of steps"};
    for (size_t i = 0; i < script.size(); ++i) {
        ScriptStep step;
        if (std::string fault = ParseStep(script[i], frame_seconds, step); !fault.empty())
            return {{}, "script step " + std::to_string(i + 1) + ": " + fault};
        steps.push_back(std::move(step));
    }
    return {std::move(steps), {}};
}

// Ends at the first fault. After a broken invariant the host runs no more frames but the remaining
// steps are still visited, so a later fault may only follow from that; Run therefore looks at the
// violation first.
ScriptFault RunScript(const std::vector<ScriptStep>& steps, ScriptHost& host) {
    Player player(host);
    for (size_t i = 0; i < steps.size(); ++i)
        if (std::string fault = std::visit(player, steps[i]); !fault.empty()) {
            // Separates output that could not be written from a fault in the script itself: Run
            // exits with 1 for the former and with the usage code 2 for the latter.
            const bool written = std::holds_alternative<DumpStep>(steps[i]) ||
                                 std::holds_alternative<ScreenshotStep>(steps[i]);
            return {"script step " + std::to_string(i + 1) + ": " + fault, written};
        }
    return {};
}

}  // namespace app
