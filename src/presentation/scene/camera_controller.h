#pragma once

#include "platform/engine/camera.h"
#include "platform/engine/vector3.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"

namespace Wallkeep::Presentation {

/// Where the corners of the picture meet the ground.
struct SightViewBorder {
    Vector3 TopLeft;
    Vector3 TopRight;
    Vector3 BottomLeft;
    Vector3 BottomRight;
};

/// The fight's camera rig: the main camera, and the one that draws the damage numbers over it.
class CameraController final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<CameraController>& fields);

    /// Throws `NullReferenceException` when the scene names none.
    Engine::Camera& GetMainCamera() const { return *_mainCamera; }

    /// Ignored while a shake runs. F10 asks for one too.
    void Shake();

    /// Gives the damage camera the main camera's projection.
    void ResizeSightViewArea();

    /// Fits the field of view to the screen: 60 degrees, and wider in proportion on a screen that
    /// is taller than 1080 by 1920.
    void Test();

    /// A corner that misses the ground is logged, and lies at the origin.
    SightViewBorder GetSightViewBorderPosition() const;

protected:
    void DoUpdate() override;
    /// Forgets a running shake, which goes on.
    void DoDisable() override { _shakerTweener = {}; }

private:
    /// `x` and `y` run from -1 to 1 across the picture.
    Vector3 GetGroundPoint(float x, float y) const;

    Vector3 _shakeStrength{0.2f, 0.2f, 0.2f};
    float _shakeTime = 0.3f;
    int _vibrato = 10;
    float _randomness = 90.0f;
    bool _snapping = true;
    bool _fadeOut = true;
    Engine::ShakeRandomness _randomnessMode = Engine::ShakeRandomness::Full;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::Camera> _damageCamera;

    Engine::Tween _shakerTweener;
};

} // namespace Wallkeep::Presentation
