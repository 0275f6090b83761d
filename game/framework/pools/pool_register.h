// A scene component that fills a pool manager: per key a template, how many copies to make in
// advance, and whether more may be made on demand. The base class does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class PoolRegister : public engine::Behaviour {
  public:
    virtual void RemovePoolKey() {}
    // A new copy for the key, or null when this register does not make one.
    virtual engine::GameObject* InstancePool(int32_t /*pool_key*/) { return nullptr; }
    // Pre-warm: the advance copies, handed to the manager as idle objects.
    virtual void InstancePool() {}

  protected:
    void Awake() override {}
    void OnDestroy() override {}
};

// A register of one pool family. `Data` names a key (`key()`), a template key `poolTemplate`,
// a pre-warm `quantity` and the `IsExpand` flag.
template <class Extension, class Data>
class PoolRegisterOf : public PoolRegister {
  public:
    std::vector<Data> poolData;

    engine::GameObject* InstancePool(int32_t pool_key) override {
        for (const Data& entry : poolData) {
            if (static_cast<int32_t>(entry.key()) != pool_key) continue;
            return entry.IsExpand ? Copy(entry) : nullptr;
        }
        return nullptr;
    }

    void InstancePool() override {
        for (const Data& entry : poolData)
            for (int32_t i = 0; i < entry.quantity; ++i)
                if (engine::GameObject* copy = Copy(entry)) Extension::SetPool(entry.key(), copy);
    }

    // The idle objects stay: they are children of this register and go with it.
    void RemovePoolKey() override {
        for (const Data& entry : poolData) Extension::RemovePoolKeyExtension(entry.key(), false);
    }

  protected:
    void Awake() override {
        InstancePool();
        Extension::RegisterPoolExtension(this);
    }

    void OnDestroy() override {
        Extension::RemoverPoolExtension(this);
        RemovePoolKey();
    }

  private:
    engine::GameObject* Copy(const Data& entry) {
        if (!engine::Templates::IsRegistered(entry.poolTemplate)) return nullptr;
        return &engine::Instantiate(entry.poolTemplate, &transform());
    }
};
