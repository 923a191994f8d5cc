#include "platform/engine/vector2.h"

#include "base/format.h"

namespace Wallkeep {

std::string Vector2::ToString() const {
    return Format("({0:F2}, {1:F2})", X, Y);
}

} // namespace Wallkeep
