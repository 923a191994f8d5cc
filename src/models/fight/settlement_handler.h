#pragma once

#include <cstdint>
#include <string_view>

#include "common/defines/entity.h"
#include "models/defines/settlement_handler_define.h"

namespace Wallkeep::Models {

/// Checks one goal outside a run; a run has handlers of its own over the same definitions.
class SettlementHandler : public Entity<SettlementHandler, SettlementHandlerDefine> {
public:
    /// Null when the definition or its class is unknown.
    static SettlementHandler* Create(std::string_view defineName, std::int64_t id);

    virtual void DoInit(const SettlementHandlerDefine& define, std::int64_t id);

    /// Whether the goal is met.
    virtual bool Handle() = 0;
};

} // namespace Wallkeep::Models
