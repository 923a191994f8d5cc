#pragma once

#include <cstdint>

#include "fight_core/fwd.h"
#include "fight_core/quad_tree/quad_rect.h"

namespace Wallkeep::AppCore {

/// What a quadtree can file.
class IQuadObject {
public:
    virtual ~IQuadObject() = default;

    /// Unique among the filed objects.
    virtual std::int64_t GetId() const = 0;
    virtual const Node& GetNode() const = 0;
    /// The object's own rectangle, which it keeps up to date.
    virtual const QuadRect& GetQuadRect() const = 0;
};

} // namespace Wallkeep::AppCore
