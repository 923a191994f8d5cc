#pragma once

#include "platform/engine/component.h"

namespace Wallkeep::Engine {

/// Looks along its object's z axis, and fills the screen.
class Camera final : public Component {
public:
    static void DescribeFields(FieldTable<Camera>& fields);

    /// The picture's width over its height.
    float GetAspect() const;

    /// From the bottom edge to the top one, in degrees.
    float FieldOfView = 60.0f;
    bool IsOrthographic = false;
    /// Half the height of an orthographic picture.
    float OrthographicSize = 5.0f;
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
};

} // namespace Wallkeep::Engine
