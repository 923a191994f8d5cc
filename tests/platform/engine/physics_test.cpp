/*
 * Drops rays onto box colliders and compares the height of the hit with the top face that follows
 * from a box's centre, size, turn and scale.
 */
#include "platform/engine/physics.h"

#include "platform/engine/scene_object.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Engine {

namespace {

using PhysicsTest = ProcessTest;

SceneObject& AddBox(Vector3 position, Vector3 size, int layer) {
    SceneObject& object = SceneObject::Create("Box");
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    object.AddComponent<BoxCollider>().Size = size;
    return object;
}

std::optional<float> HeightAt(float x, std::uint32_t mask = ~0U, float from = 1000.0f,
                              float reach = 2000.0f) {
    const auto hit = Raycast({x, from, 0.0f}, Vector3::Down, reach, mask);
    return hit ? std::optional(hit->Point.Y) : std::nullopt;
}

TEST_F(PhysicsTest, ARayHitsTheNearestRunningColliderOfItsLayers) {
    // The floor's top lies at -1 + 2/2 = 0 for x from -5 to 5, the roof's at 3 + 1/2 = 3.5 for x
    // from -1 to 1.
    AddBox({0, -1, 0}, {10, 2, 10}, 1);
    SceneObject& roof = AddBox({0, 3, 0}, {2, 1, 2}, 31);

    EXPECT_EQ(HeightAt(0), 3.5f);
    EXPECT_EQ(Raycast({0, 9, 0}, Vector3::Down, 20, ~0U).value().Layer, 31);
    EXPECT_EQ(HeightAt(2), 0.0f);
    EXPECT_EQ(HeightAt(6), std::nullopt);
    // Bit 33 selects layer 1, the floor's, because the layer number wraps at 32.
    EXPECT_EQ(HeightAt(0, LayerBit(33)), 0.0f);
    EXPECT_EQ(HeightAt(0, ~0U, 3.0f), 0.0f) << "starts inside the roof";
    EXPECT_EQ(HeightAt(0, ~0U, 10.0f, 6.0f), std::nullopt) << "too short";

    roof.SetActive(false);
    EXPECT_EQ(HeightAt(0), 0.0f);
    roof.SetActive(true);
    EXPECT_EQ(HeightAt(0), 3.5f);
    Destroy(roof);
    EXPECT_EQ(HeightAt(0), 0.0f);
}

TEST_F(PhysicsTest, AColliderTurnsAndScalesWithItsObject) {
    Transform& ramp = AddBox({}, {5, 0, 1}, 0).GetTransform();
    ramp.SetLocalEulerAngles({0, 0, 45});
    // Doubled along x, the plate is 10 long, so at 45 degrees it reaches 5 * 0.707 = 3.54
    // sideways: x = 3 meets it at height 3, x = 4 misses.
    ramp.SetLocalScale({2, 1, 1});

    EXPECT_NEAR(HeightAt(3).value(), 3.0f, 0.001f);
    EXPECT_EQ(HeightAt(4), std::nullopt);
}

} // namespace

} // namespace Wallkeep::Engine
