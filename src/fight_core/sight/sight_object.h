#pragma once

#include <cstdint>

#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// What sees, or is seen, on a sight grid.
class ISightObject {
public:
    virtual ~ISightObject() = default;

    virtual std::int64_t GetId() const = 0;
    virtual Node& GetNode() = 0;
};

} // namespace Wallkeep::AppCore
