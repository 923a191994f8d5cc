#include "platform/engine/vector3.h"

#include "base/format.h"
#include "base/record.h"

namespace Wallkeep {

float Vector3::Angle(Vector3 from, Vector3 to) {
    constexpr float SmallestLengthProduct = 1e-15f;
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < SmallestLengthProduct) {
        return 0.0f;
    }
    return Acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Rad2Deg;
}

std::string Vector3::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2})", X, Y, Z);
}

void Vector3::DescribeFields(FieldTable<Vector3>& fields) {
    fields.Add("x", &Vector3::X);
    fields.Add("y", &Vector3::Y);
    fields.Add("z", &Vector3::Z);
}

} // namespace Wallkeep
