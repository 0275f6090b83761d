// The loading screen: fades in, loads the next scene in the background with a progress bar
// held for about a second, and fades out once the new scene is active.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/scene_enum.h"
#include "game/framework/singleton.h"

class LoadingManager : public Singleton<LoadingManager> {
  public:
    // It has to outlive the scene it replaces.
    LoadingManager() { _IsPersistent = true; }

    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    engine::Ref<engine::Text> UILoadingInformation;  // may be absent
    engine::Ref<engine::Image> image_process_bar_loading;
    std::function<void()> _OnBeginLoading;  // called once, then cleared
    std::function<void()> _OnEndLoading;

    LoadingManager* Execute(const std::string& sceneLoad, bool isFade, bool isUseSplashScreen,
                            const std::string& message);
    void RegisterEvent(std::function<void()> onBegin, std::function<void()> onEnd);

  private:
    engine::Routine LoadingTime(std::string sceneLoad, bool isFade, bool isUseSplashScreen);
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetFill(float fill);
};

// Every form ends in the full one; each answers the manager doing the change, or null when
// there is no loading screen (the scene is then loaded at once).
struct LoadingManagerExtension {
    using Action = std::function<void()>;

    static LoadingManager* ExecuteLoading(SceneEnum::SceneId sceneID);
    static LoadingManager* ExecuteLoading(SceneEnum::SceneId sceneID, Action onEnd);
    static LoadingManager* ExecuteLoading(const std::string& scene);
    static LoadingManager* ExecuteLoading(const std::string& scene, const std::string& message);
    static LoadingManager* ExecuteLoading(const std::string& scene, Action onStart);
    static LoadingManager* ExecuteLoading(const std::string& scene, Action onStart, Action onEnd);
    static LoadingManager* ExecuteLoading(const std::string& scene, Action onStart, Action onEnd,
                                          const std::string& message);
};
