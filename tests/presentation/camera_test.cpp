/*
 * Checks the camera rig: its shake, its field of view on different screens and the four points
 * where the corners of the view meet the ground. The fixture takes the rig from the scene, and the
 * tests set screen, projection or rotation before they ask it for a result. Rays that miss the
 * ground are counted through the engine log.
 */
#include "platform/engine/keyboard.h"
#include "platform/engine/screen.h"
#include "platform/tween/tweens.h"
#include "presentation/scene/camera_controller.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

class CameraTest : public ViewFixture {
protected:
    void ExpectCorners(float halfWidth, float halfDepth) {
        const SightViewBorder border = Rig.GetSightViewBorderPosition();
        EXPECT_THAT(border.TopLeft, IsNear(Vector3(-halfWidth, 0, halfDepth)));
        EXPECT_THAT(border.TopRight, IsNear(Vector3(halfWidth, 0, halfDepth)));
        EXPECT_THAT(border.BottomLeft, IsNear(Vector3(-halfWidth, 0, -halfDepth)));
        EXPECT_THAT(border.BottomRight, IsNear(Vector3(halfWidth, 0, -halfDepth)));
    }

    CameraController& Rig = *GetCameraController();
    Engine::Camera& Camera = Rig.GetMainCamera();
    Transform& Eye = Camera.GetTransform();
};

TEST_F(CameraTest, ShakesOnceAtATimeAndComesBackToRest) {
    Rig.Shake();
    Wait(0.2f);
    EXPECT_NE(Eye.GetLocalPosition(), Vector3(0, 10, 0));
    Rig.Shake();
    // The second call was ignored: had it restarted the shake, the eye would still be moving after
    // 0.31 s.
    Wait(0.11f);
    EXPECT_EQ(Eye.GetLocalPosition(), Vector3(0, 10, 0));
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);

    Engine::Keyboard::Instance().Release(Engine::Key::F10);
    Wait(0.01f);
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 1u);
    Wait(0.31f);
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
}

TEST_F(CameraTest, WidensOnTallScreensAndTakesTheDamageCameraAlong) {
    for (const auto& [width, height, degrees] :
         {std::array{1080, 1920, 60}, {1440, 1920, 60}, {1080, 2400, 75}}) {
        Engine::Screen::Instance().SetSize(width, height);
        Rig.Test();
        // 1080x2400 is 1.25 times as tall for its width as 1080x1920, and 60 x 1.25 = 75. The
        // wider 1440x1920 stays at 60.
        EXPECT_FLOAT_EQ(Camera.FieldOfView, degrees);
    }
    Camera.IsOrthographic = true;
    Camera.OrthographicSize = 7.0f;
    Rig.ResizeSightViewArea();
    const auto& damage =
        *Scene->GetTransform().Find("DamageEye")->GetSceneObject().GetComponent<Engine::Camera>();
    EXPECT_EQ(std::tuple(damage.FieldOfView, damage.IsOrthographic, damage.OrthographicSize),
              std::tuple(75.0f, true, 7.0f));
}

TEST_F(CameraTest, FindsTheGroundCornersOfBothProjections) {
    Engine::Screen::Instance().SetSize(500, 1000);
    Eye.SetRotation(Quaternion::Euler({90, 0, 0}));
    Camera.FieldOfView = 90.0f;
    // From a height of 10, half of 90 degrees reaches 10 x tan 45 = 10 in depth, and the screen's
    // 1:2 shape halves that to 5 in width.
    ExpectCorners(5, 10);
    Camera.IsOrthographic = true;
    ExpectCorners(2.5f, 5);
}

TEST_F(CameraTest, ComplainsOfEachRayThatMissesTheGround) {
    const auto complaints = [](std::size_t count) {
        return std::vector<std::string>(count, "Error: 地面不在相机视锥范围内！");
    };
    Eye.SetRotation(Quaternion::Euler({-90, 0, 0}));
    ExpectCorners(0, 0);
    // Four corners and the central ray miss, and each missed corner is reported as the origin.
    EXPECT_EQ(EngineLog.Take(), complaints(5));

    // The parent's rotation has to go first, or the identity set on the eye would not give a level
    // view.
    Scene->GetTransform().ResetLocal();
    Eye.SetLocalRotation(Quaternion::Identity);
    // The lower rays fall 30 degrees below level, so from a height of 10 they land at 10 / tan 30
    // = 17.32.
    EXPECT_NEAR(Rig.GetSightViewBorderPosition().BottomLeft.Z, 17.32f, 0.01f);
    EXPECT_EQ(EngineLog.Take(), complaints(3)) << "the level central ray and the upper corners";
}

} // namespace
} // namespace Wallkeep::Presentation
