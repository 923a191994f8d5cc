#pragma once

#include <cstdint>

#include "fight_core/fwd.h"
#include "fight_core/quad_tree/quad_rect.h"

namespace Wallkeep::AppCore {

/// Bits that an object is filed with, for searches that want only some of them: a search passes
/// over an object with none of the bits that it asks for, without reading its rectangle. An
/// actor's are its type.
using QuadKinds = std::uint32_t;
inline constexpr QuadKinds AnyQuadKind = ~QuadKinds{0};

/// What a quadtree can file.
class IQuadObject {
public:
    virtual ~IQuadObject() = default;

    /// Unique among the filed objects.
    virtual std::int64_t GetId() const = 0;
    virtual const Node& GetNode() const = 0;
    /// The object's own rectangle, which it keeps up to date.
    virtual const QuadRect& GetQuadRect() const = 0;
    /// Read once, when the object is first filed; they must not change while it is.
    virtual QuadKinds GetQuadKinds() const { return AnyQuadKind; }
};

} // namespace Wallkeep::AppCore
