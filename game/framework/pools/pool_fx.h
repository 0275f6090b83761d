// The pool of visual effects and numbers: its manager, entry points, register and the
// component on each pooled effect.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/pools/pool_component.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/pools/pool_extension.h"
#include "game/framework/pools/pool_manager.h"
#include "game/framework/pools/pool_register.h"

class PoolFx final : public PoolManager<PoolFx> {};

using PoolFxExtension = PoolExtensionOf<PoolFx, PoolEnums::PoolFxId>;

struct PoolFxData {
    PoolEnums::PoolFxId pool_id = PoolEnums::PoolFxId::None;
    std::string poolTemplate;  // template key
    int32_t quantity = 0;
    bool IsExpand = false;

    PoolEnums::PoolFxId key() const { return pool_id; }
};

class PoolFxRegister final : public PoolRegisterOf<PoolFxExtension, PoolFxData> {
  public:
    using PoolData = PoolFxData;
};

class PoolFxComponent final : public PoolComponentOf<PoolFxExtension, PoolEnums::PoolFxId> {};
