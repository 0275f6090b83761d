// The loading screen's routine and the entry points that reach it.
#include "game/core/flow/loading_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {
// At 5 per second a full fade takes about 0.2 seconds.
constexpr float kFadeSpeed = 5;        // opacity per second
constexpr float kHeldProgress = 0.9f;  // where a held background load stops
constexpr float kMinimumSeconds = 1;   // the bar's last tenth waits for this since the start
}  // namespace

// Returns as soon as the routine is started; the loading itself goes on over later frames. The
// object is switched on here because the routine ends by switching it off.
LoadingManager* LoadingManager::Execute(const std::string& sceneLoad, bool isFade,
                                        bool isUseSplashScreen, const std::string& message) {
    gameObject().SetActive(true);
    if (UILoadingInformation) UILoadingInformation->text = message;
    SetAlpha(0);
    StartCoroutine(LoadingTime(sceneLoad, isFade, isUseSplashScreen));
    return this;
}

// Replaces both callbacks, so passing null drops one left from an earlier load. Call it before
// `Execute`, whose routine picks them up.
void LoadingManager::RegisterEvent(std::function<void()> onBegin, std::function<void()> onEnd) {
    _OnBeginLoading = std::move(onBegin);
    _OnEndLoading = std::move(onEnd);
}

float LoadingManager::Alpha() const {
    return _CanvasGroup ? _CanvasGroup->alpha : 0;
}

// Clamping lets the fade loops end, since the opacity lands exactly on 0 or 1 however long a frame
// was.
void LoadingManager::SetAlpha(float alpha) {
    if (_CanvasGroup) _CanvasGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void LoadingManager::SetFill(float fill) {
    if (image_process_bar_loading) image_process_bar_loading->fillAmount = fill;
}

// The scene name is taken by value because the routine outlives the call that started it, and with
// it possibly the caller's string.
engine::Routine LoadingManager::LoadingTime(std::string sceneLoad, bool isFade,
                                            bool isUseSplashScreen) {
    SetFill(0);
    if (isUseSplashScreen) {
        if (isFade) {
            // Without a canvas group `Alpha()` stays 0, so the pointer test is what keeps this
            // loop from running forever.
            while (_CanvasGroup && Alpha() < 1) {
                SetAlpha(Alpha() + kFadeSpeed * engine::Time::smoothDeltaTime());
                co_await engine::NextFrame{};
            }
        } else {
            co_await engine::NextFrame{};
        }
    }
    if (_OnBeginLoading) {
        // Moved out and cleared before the call, so it runs once and may itself register new
        // callbacks without replacing the function being executed.
        auto onBegin = std::move(_OnBeginLoading);
        _OnBeginLoading = nullptr;
        onBegin();
    }
    // An unknown scene name leaves the current scene in place rather than ending the game.
    const bool known = engine::SceneManager::IsRegistered(sceneLoad);
    // Without the splash screen there is no bar or fade: the scene is loaded directly and the end
    // callback follows.
    if (!isUseSplashScreen) {
        if (known) engine::SceneManager::LoadScene(sceneLoad);
    } else {
        if (known) {
            std::shared_ptr<engine::AsyncOperation> load =
                engine::SceneManager::LoadSceneAsync(sceneLoad);
            // Holds the finished scene back until the bar is done. Progress then stops at 0.9, so
            // the loop below waits for that value; waiting for 1 would never end.
            load->allowSceneActivation = false;
            const float start = engine::Time::time();
            while (load->progress() < kHeldProgress) {
                SetFill(load->progress());
                co_await engine::NextFrame{};
            }
            // Covers the screen fully before the scenes change, also when no fade-in has raised
            // the opacity.
            SetAlpha(1);
            if (isFade) {
                // What is left of the minimum second: a load of 0.3 seconds leaves 0.7, one of a
                // second or more leaves 0. At 0 the loop is skipped, which also avoids dividing by
                // `d`.
                const float d =
                    std::clamp(start - engine::Time::time() + kMinimumSeconds, 0.0f, 1.0f);
                float t = 0;
                while (t < d) {
                    t += engine::Time::deltaTime();
                    // Runs the bar from 0.9 towards 1: with `d` at 0.7 and `t` at 0.35 the fill is
                    // 0.95.
                    SetFill(kHeldProgress + (1 - kHeldProgress) * t / d);
                    co_await engine::NextFrame{};
                }
            }
            load->allowSceneActivation = true;
        }
        // An unknown scene arrives here too, so the panel still fills, fades out and closes.
        SetFill(1);
        co_await engine::NextFrame{};
        // The fade-out does not depend on `isFade`, which governs only the fade-in and the minimum
        // wait.
        while (_CanvasGroup && Alpha() > 0) {
            SetAlpha(Alpha() - kFadeSpeed * engine::Time::deltaTime());
            co_await engine::NextFrame{};
        }
    }
    // Runs after the panel has faded out, and for an unknown scene as well, so it is no proof that
    // the scene changed.
    if (_OnEndLoading) _OnEndLoading();
    gameObject().SetActive(false);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(SceneEnum::SceneId sceneID) {
    return ExecuteLoading(std::string(SceneEnum::GetKey(sceneID)), nullptr, nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(SceneEnum::SceneId sceneID, Action onEnd) {
    return ExecuteLoading(std::string(SceneEnum::GetKey(sceneID)), nullptr, std::move(onEnd), {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene) {
    return ExecuteLoading(scene, nullptr, nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene,
                                                        const std::string& message) {
    return ExecuteLoading(scene, nullptr, nullptr, message);
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Action onStart) {
    return ExecuteLoading(scene, std::move(onStart), nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Action onStart,
                                                        Action onEnd) {
    return ExecuteLoading(scene, std::move(onStart), std::move(onEnd), {});
}

// The other overloads end up here, with null for callbacks they do not take.
LoadingManager* LoadingManagerExtension::ExecuteLoading(const std::string& scene, Action onStart,
                                                        Action onEnd, const std::string& message) {
    if (LoadingManager* manager = LoadingManager::InstanceAwake()) {
        // Registered even when both are null, so callbacks of the previous load cannot run again.
        manager->RegisterEvent(std::move(onStart), std::move(onEnd));
        return manager->Execute(scene, true, true, message);
    }
    // Without a manager the same order is kept, but inside this call and with no screen. The null
    // result tells the caller that no routine is running.
    if (onStart) onStart();
    if (engine::SceneManager::IsRegistered(scene)) engine::SceneManager::LoadScene(scene);
    if (onEnd) onEnd();
    return nullptr;
}
