// A pool manager: per key a first-in first-out list of idle objects, refilled on demand by the
// registers that serve the key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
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
            object = idle->second.front().object.get();
            idleIds.erase(IdleKey(pool_key, idle->second.front().id));
            idle->second.pop_front();
        }
        if (!object) object = InstancePool(pool_key);
        if (!object) return nullptr;
        if (object->activeSelf() != IsEnable) object->SetActive(IsEnable);
        return object;
    }

    void SetPools(int32_t pool_key, engine::GameObject* poolComponent) {
        if (!poolComponent || poolComponent->IsDestroyed()) return;
        // Once in the idle list, however often it is handed back.
        if (idleIds.insert(IdleKey(pool_key, poolComponent->GetInstanceID())).second)
            poolSaver[pool_key].push_back({poolComponent, poolComponent->GetInstanceID()});
        if (poolComponent->activeSelf()) poolComponent->SetActive(false);
    }

    // Objects out of the pool at this moment are not affected.
    void RemovePoolKeys(int32_t pool_key, bool IsDestroy) {
        auto idle = poolSaver.find(pool_key);
        if (idle == poolSaver.end()) return;
        for (const auto& entry : idle->second) {
            idleIds.erase(IdleKey(pool_key, entry.id));
            if (IsDestroy && entry.object) engine::Destroy(entry.object.get());
        }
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

    struct Idle {
        engine::Ref<engine::GameObject> object;
        int id;  // kept, so the id leaves idleIds even when the object died while idle
    };
    std::unordered_map<int32_t, std::deque<Idle>> poolSaver;
    // What poolSaver holds, by key and object, so handing an object back is not a search.
    static uint64_t IdleKey(int32_t pool_key, int id) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(pool_key)) << 32) |
               static_cast<uint32_t>(id);
    }
    std::unordered_set<uint64_t> idleIds;
    std::vector<engine::Ref<PoolRegister>> poolRegister;
    int32_t m_Length = 0;
};
