// A pool manager: per key a first-in first-out list of idle objects, refilled on demand by the
// registers that serve the key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "game/framework/pools/pool_register.h"
#include "game/framework/singleton.h"

template <class T>
class PoolManager : public Singleton<T> {
  public:
    // The object idle longest, else a new copy from the first register that makes one.
    engine::GameObject* GetPools(int32_t pool_key, bool IsEnable) {
        engine::GameObject* object = nullptr;
        if (auto idle = poolSaver.find(pool_key);
            idle != poolSaver.end() && !idle->second.empty()) {
            object = idle->second.front().get();
            idle->second.pop_front();
        }
        if (!object) object = InstancePool(pool_key);
        if (!object) return nullptr;
        if (object->activeSelf() != IsEnable) object->SetActive(IsEnable);
        return object;
    }

    void SetPools(int32_t pool_key, engine::GameObject* poolComponent) {
        if (!poolComponent || poolComponent->IsDestroyed()) return;
        auto& idle = poolSaver[pool_key];
        if (std::find(idle.begin(), idle.end(), poolComponent) == idle.end())
            idle.emplace_back(poolComponent);
        if (poolComponent->activeSelf()) poolComponent->SetActive(false);
    }

    // Objects out of the pool at this moment are not affected.
    void RemovePoolKeys(int32_t pool_key, bool IsDestroy) {
        auto idle = poolSaver.find(pool_key);
        if (idle == poolSaver.end()) return;
        if (IsDestroy)
            for (const auto& object : idle->second)
                if (object) engine::Destroy(object.get());
        poolSaver.erase(idle);
    }

    void RegisterPoolExtension(PoolRegister* reg) {
        if (!reg || IsRegistered(reg)) return;
        poolRegister.emplace_back(reg);
        ++m_Length;
    }

    void RemovePoolExtension(PoolRegister* remover) {
        auto found = std::find(poolRegister.begin(), poolRegister.end(), remover);
        if (found == poolRegister.end()) return;
        poolRegister.erase(found);
        --m_Length;
    }

    int32_t RegisterCount() const { return m_Length; }

  protected:
    PoolManager() = default;

  private:
    bool IsRegistered(const PoolRegister* reg) const {
        return std::find(poolRegister.begin(), poolRegister.end(), reg) != poolRegister.end();
    }

    engine::GameObject* InstancePool(int32_t pool_key) {
        for (const auto& reg : poolRegister)
            if (reg)
                if (engine::GameObject* made = reg->InstancePool(pool_key)) return made;
        return nullptr;
    }

    std::unordered_map<int32_t, std::deque<engine::Ref<engine::GameObject>>> poolSaver;
    std::vector<engine::Ref<PoolRegister>> poolRegister;
    int32_t m_Length = 0;
};
