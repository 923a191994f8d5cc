#include "platform/engine/camera.h"

#include "platform/engine/screen.h"

namespace Wallkeep::Engine {

void Camera::DescribeFields(FieldTable<Camera>& fields) {
    WALLKEEP_FIELD(fields, FieldOfView);
    WALLKEEP_FIELD(fields, IsOrthographic);
    WALLKEEP_FIELD(fields, OrthographicSize);
    WALLKEEP_FIELD(fields, NearClip);
    WALLKEEP_FIELD(fields, FarClip);
}

float Camera::GetAspect() const {
    const Screen& screen = Screen::Instance();
    return static_cast<float>(screen.GetWidth()) / static_cast<float>(screen.GetHeight());
}

} // namespace Wallkeep::Engine
