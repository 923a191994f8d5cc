/*
 * Shakes the fight's main camera, fits its field of view to the screen, and finds where the
 * picture's corners meet the ground, which is the plane at y 0. `GetSightViewBorderPosition` sends
 * a ray through each corner by way of `GetGroundPoint` and `CastAtGround`, using the camera's
 * transform and projection of that moment, so a running shake shifts the result.
 * `ResizeSightViewArea` copies the projection once and does not follow later changes, so it has to
 * come after `Test` for both cameras to agree.
 */
#include "presentation/scene/camera_controller.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/keyboard.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/screen.h"
#include "platform/tween/tweens.h"

namespace Wallkeep::Presentation {

namespace {

constexpr std::int64_t DesignWidth = 1080;
constexpr std::int64_t DesignHeight = 1920;
constexpr float DesignFieldOfView = 60.0f;

/// Logs a miss, and gives the origin for it.
Vector3 CastAtGround(Vector3 origin, Vector3 direction) {
    const bool isParallel = std::abs(direction.Y) < 8.0f * std::numeric_limits<float>::denorm_min();
    // From a height of 10 with a direction Y of -0.5, the ground is 20 away. A ray that leads away
    // from the ground gets a negative distance and a parallel one 0, and both count as misses.
    const float distance = isParallel ? 0.0f : -origin.Y / direction.Y;
    if (distance > 0.0f) {
        return origin + direction * distance;
    }
    Engine::Log::Error("地面不在相机视锥范围内！");
    return Vector3::Zero;
}

} // namespace

void CameraController::DescribeFields(FieldTable<CameraController>& fields) {
    fields.Add("m_ShakeStrength", &CameraController::_shakeStrength);
    fields.Add("m_ShakeTime", &CameraController::_shakeTime);
    fields.Add("m_vibrato", &CameraController::_vibrato);
    fields.Add("m_randomness", &CameraController::_randomness);
    fields.Add("m_snapping", &CameraController::_snapping);
    fields.Add("m_fadeOut", &CameraController::_fadeOut);
    fields.Add("m_randomnessMode", &CameraController::_randomnessMode);
    fields.Add("m_MainCamera", &CameraController::_mainCamera)
        .With(Engine::NeededField{"the fight's main camera"});
    fields.Add("m_damageCamera", &CameraController::_damageCamera)
        .With(Engine::NeededField{"the camera that draws the damage numbers"});
}

void CameraController::Shake() {
    if (_shakerTweener.IsActive()) {
        return;
    }
    _shakerTweener = Engine::Tweens::ShakePosition(GetMainCamera().GetTransform(), _shakeTime,
                                                   {.Strength = _shakeStrength,
                                                    .Oscillations = _vibrato,
                                                    .Randomness = _randomness,
                                                    .Snaps = _snapping,
                                                    .FadesOut = _fadeOut,
                                                    .Mode = _randomnessMode});
}

void CameraController::DoUpdate() {
    if (Engine::Keyboard::Instance().WasReleased(Engine::Key::F10)) {
        Shake();
    }
}

void CameraController::ResizeSightViewArea() {
    const Engine::Camera& main = GetMainCamera();
    _damageCamera->FieldOfView = main.FieldOfView;
    _damageCamera->OrthographicSize = main.OrthographicSize;
    _damageCamera->IsOrthographic = main.IsOrthographic;
}

void CameraController::Test() {
    const int width = Engine::Screen::Instance().GetWidth();
    const int height = Engine::Screen::Instance().GetHeight();
    // Multiplying across compares the two shapes in whole numbers. A screen of 1080 by 2400 gives
    // 2592000 against 2073600, so it counts as taller and the height is 2400. On 1080 by 1920, or
    // anything wider in shape, the height stays 1920.
    const float heightAtDesignWidth =
        height * DesignWidth > width * DesignHeight
            ? static_cast<float>(height * DesignWidth) / static_cast<float>(width)
            : static_cast<float>(DesignHeight);
    // A height of 2400 gives 75 degrees, and 1920 gives 60. It is the angle that grows in
    // proportion, not the visible extent.
    GetMainCamera().FieldOfView = heightAtDesignWidth / DesignHeight * DesignFieldOfView;
}

SightViewBorder CameraController::GetSightViewBorderPosition() const {
    // The central ray is cast only for its complaint.
    const Engine::Transform& eye = GetMainCamera().GetTransform();
    CastAtGround(eye.GetPosition(), eye.GetForward());
    return {GetGroundPoint(-1.0f, 1.0f), GetGroundPoint(1.0f, 1.0f), GetGroundPoint(-1.0f, -1.0f),
            GetGroundPoint(1.0f, -1.0f)};
}

Vector3 CameraController::GetGroundPoint(float x, float y) const {
    const Engine::Camera& camera = GetMainCamera();
    const Engine::Transform& eye = camera.GetTransform();
    if (camera.IsOrthographic) {
        // Orthographic rays are parallel, so the corner moves the ray's start and not its
        // direction. A size of 5 with an aspect of 0.5 puts the start 5 up or down and 2.5 to the
        // side.
        const float halfHeight = camera.OrthographicSize;
        const float halfWidth = halfHeight * camera.GetAspect();
        return CastAtGround(eye.LocalToWorld({x * halfWidth, y * halfHeight, 0.0f}),
                            eye.GetForward());
    }
    // The field of view is the vertical one, hence the aspect on x alone. At 60 degrees the slope
    // is tan 30, about 0.577: one unit ahead, the top edge lies 0.577 above the centre.
    const float slope = Tan(camera.FieldOfView * 0.5f * Deg2Rad);
    const Vector3 direction(x * camera.GetAspect() * slope, y * slope, 1.0f);
    // Two points on the corner's ray, taken to world space, give its direction there. The ray
    // starts at the near plane, so ground before that plane is not hit. The far point only sets
    // the direction, and a hit beyond it still counts.
    const Vector3 nearPoint = eye.LocalToWorld(direction * camera.NearClip);
    const Vector3 farPoint = eye.LocalToWorld(direction * camera.FarClip);
    return CastAtGround(nearPoint, (farPoint - nearPoint).Normalized());
}

} // namespace Wallkeep::Presentation
