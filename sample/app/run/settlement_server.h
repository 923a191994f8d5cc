#pragma once

#include "fight_core/controllers/fight_services.h"

namespace Wallkeep::Sample {

/// Takes a run's report, and holds the result back until the driver asks for it. It cannot come
/// from inside `Report`, because the run begins to wait for it only afterwards; and this way it
/// comes in the same frame however far away the server is.
class ISettlementServer : public AppCore::ISingleFightManager {
public:
    /// Raises the result of the last accepted report, once.
    virtual void Answer() = 0;
};

} // namespace Wallkeep::Sample
