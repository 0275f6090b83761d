// A scene component type with one globally reachable instance, optionally kept across scene
// changes. Subclasses call the base Awake first and the base OnDestroy last.
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

template <class T>
class Singleton : public engine::Behaviour {
  public:
    static inline engine::Ref<T> Instance;

    // Set by the scene builder: the instance survives scene changes and keeps its registration.
    bool _IsPersistent = false;

    // The registered instance while it lives, else an active one found in the loaded scenes.
    static T* InstanceAwake() {
        if (Instance) return Instance.get();
        if (!engine::World::Exists()) return nullptr;
        Instance = engine::FindObjectOfType<T>();
        return Instance.get();
    }

    static void ResetInstance() { Instance = nullptr; }

  protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (Instance && Instance.get() != self) {
            // A duplicate goes at the end of the frame; the subclass's Awake still runs for it.
            engine::Destroy(&gameObject());
            return;
        }
        if (!Instance) Instance = self;
        if (_IsPersistent) engine::SceneManager::DontDestroyOnLoad(Instance->gameObject());
    }

    void OnDestroy() override {
        if (!_IsPersistent && Instance.get() == static_cast<T*>(this)) Instance = nullptr;
    }
};
