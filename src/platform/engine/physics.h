#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// A box that rays hit while it is running. It moves, turns and scales with its object, and lies on
/// that object's layer.
class BoxCollider final : public Component {
public:
    static void DescribeFields(FieldTable<BoxCollider>& fields);

    /// Where the segment enters the box. One that starts inside it never does.
    std::optional<Vector3> FindEntry(Vector3 from, Vector3 to) const;

    Vector3 Center;
    Vector3 Size = Vector3::One;

protected:
    void DoEnable() override;
    void DoDisable() override;
};

struct RaycastHit {
    Vector3 Point;
    int Layer = 0;
};

/// The bit of a layer in a mask. The index is taken modulo 32.
constexpr std::uint32_t LayerBit(int layer) {
    return std::uint32_t{1} << (layer & 31);
}

/// The nearest hit on a collider whose layer is in the mask. Main thread only.
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  std::uint32_t layerMask);

} // namespace Wallkeep::Engine
