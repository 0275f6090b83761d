// Static entry points to one pool manager, by its key type. Each does nothing without the
// manager; GetPool then answers null, which every caller treats as "no object".
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "game/framework/pools/pool_register.h"

template <class Manager, class Id>
struct PoolExtensionOf {
    static engine::GameObject* GetPool(Id id, bool IsEnable) {
        Manager* manager = Manager::InstanceAwake();
        return manager ? manager->GetPools(static_cast<int32_t>(id), IsEnable) : nullptr;
    }

    static void SetPool(Id id, engine::GameObject* poolComponent) {
        if (Manager* manager = Manager::InstanceAwake())
            manager->SetPools(static_cast<int32_t>(id), poolComponent);
    }

    static void RegisterPoolExtension(PoolRegister* reg) {
        if (Manager* manager = Manager::InstanceAwake()) manager->RegisterPoolExtension(reg);
    }

    static void RemoverPoolExtension(PoolRegister* remover) {
        if (Manager* manager = Manager::InstanceAwake()) manager->RemovePoolExtension(remover);
    }

    static void RemovePoolKeyExtension(Id id, bool IsDestroy) {
        if (Manager* manager = Manager::InstanceAwake())
            manager->RemovePoolKeys(static_cast<int32_t>(id), IsDestroy);
    }
};
