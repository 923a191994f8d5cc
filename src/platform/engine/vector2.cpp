#include "platform/engine/vector2.h"

#include "base/format.h"
#include "base/record.h"

namespace Wallkeep {

std::string Vector2::ToString() const {
    return Format("({0:F2}, {1:F2})", X, Y);
}

void Vector2::DescribeFields(FieldTable<Vector2>& fields) {
    fields.Add("x", &Vector2::X);
    fields.Add("y", &Vector2::Y);
}

} // namespace Wallkeep
