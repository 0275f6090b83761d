// The pool of interface pieces: its manager, entry points, register and the
// component on each pooled piece.
#pragma once

#include <cstdint>
#include <string>

#include "game/framework/pools/pool_component.h"
#include "game/framework/pools/pool_enums.h"
#include "game/framework/pools/pool_extension.h"
#include "game/framework/pools/pool_manager.h"
#include "game/framework/pools/pool_register.h"

class PoolGlobal final : public PoolManager<PoolGlobal> {};

using PoolGlobalExtension = PoolExtensionOf<PoolGlobal, PoolEnums::PoolGlobalId>;

struct PoolGlobalData {
    PoolEnums::PoolGlobalId PoolGlobalId = PoolEnums::PoolGlobalId::None;
    std::string poolTemplate;  // template key
    int32_t quantity = 0;
    bool IsExpand = false;

    PoolEnums::PoolGlobalId key() const { return PoolGlobalId; }
};

class PoolGlobalRegister final : public PoolRegisterOf<PoolGlobalExtension, PoolGlobalData> {
  public:
    using PoolData = PoolGlobalData;
};

class PoolGlobalComponent final
    : public PoolComponentOf<PoolGlobalExtension, PoolEnums::PoolGlobalId> {};
