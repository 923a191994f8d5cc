/*
 * Keeps a process-wide list of enabled box colliders and casts rays against it. Enabling a
 * collider adds it and disabling removes it, so a raycast needs no scene search. The ray becomes a
 * segment, each collider on a wanted layer computes its own entry point, and the closest one wins.
 */
#include "platform/engine/physics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/process_state.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::Engine {

namespace {

struct RunningColliders {
    std::vector<Ref<BoxCollider>> Items;
};

std::vector<Ref<BoxCollider>>& GetColliders() {
    return ProcessWide<RunningColliders>::Get().Items;
}

} // namespace

void BoxCollider::DescribeFields(FieldTable<BoxCollider>& fields) {
    WALLKEEP_FIELD(fields, Center);
    WALLKEEP_FIELD(fields, Size);
}

void BoxCollider::DoEnable() {
    GetColliders().push_back(this);
}

void BoxCollider::DoDisable() {
    std::erase(GetColliders(), Ref<BoxCollider>(this));
}

// Works in the box's local space, where the faces are axis-aligned whatever the object's rotation.
// With half size 0.5 on z, a segment from z = -2 to 2 enters at share (-0.5 + 2) / 4 = 0.375 and
// leaves at 0.625.
std::optional<Vector3> BoxCollider::FindEntry(Vector3 from, Vector3 to) const {
    const Vector3 start = GetTransform().WorldToLocal(from) - Center;
    const Vector3 span = GetTransform().WorldToLocal(to) - Center - start;

    // Narrows the share of the segment that lies between each pair of faces.
    float enter = 0.0f;
    float leave = 1.0f;
    std::optional<Vector3> entry;
    for (const auto axis : {&Vector3::X, &Vector3::Y, &Vector3::Z}) {
        const float half = std::abs(Size.*axis) * 0.5f;
        // A segment parallel to these faces would divide by zero: it either misses outright or
        // leaves the range unchanged.
        if (span.*axis == 0.0f) {
            if (std::abs(start.*axis) > half) {
                return std::nullopt;
            }
            continue;
        }
        const float nearFace = span.*axis > 0.0f ? -half : half;
        const float reached = (nearFace - start.*axis) / span.*axis;
        leave = std::min(leave, (-nearFace - start.*axis) / span.*axis);
        // From inside, each share reached is negative, so no entry is recorded.
        if (reached >= enter) {
            enter = reached;
            entry = start + span * enter;
            // Exactly on the face, however long the ray.
            (*entry).*axis = nearFace;
        }
    }
    if (!entry || enter > leave) {
        return std::nullopt;
    }
    return GetTransform().LocalToWorld(*entry + Center);
}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                  std::uint32_t layerMask) {
    const Vector3 end = origin + direction.Normalized() * maxDistance;
    std::optional<RaycastHit> nearest;
    for (const Ref<BoxCollider>& collider : GetColliders()) {
        const int layer = collider->GetSceneObject().GetLayer();
        if ((layerMask & LayerBit(layer)) == 0) {
            continue;
        }
        const std::optional<Vector3> point = collider->FindEntry(origin, end);
        // Only the sign of the dot product matters, so the direction need not be normalised here.
        if (point && (!nearest || Vector3::Dot(*point - nearest->Point, direction) < 0.0f)) {
            nearest = {*point, layer};
        }
    }
    return nearest;
}

} // namespace Wallkeep::Engine
