#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app_client/scene_object_pool.h"
#include "base/json.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill.h"
#include "presentation/scene/fight_scene.h"
#include "presentation/view_layer/actor_view_layer.h"
#include "tests/support/engine/engine_log_recorder.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::Presentation {

/// A real fight with the view layer on, in a scene with a camera rig and the texts' manager. Every
/// font has size 1, and its material is named after it: Damage, BreakOut, Treate, WhiteText and
/// RedText. After each test no tween or graph may live, and the engine must have logged no error.
class ViewFixture : public FightTest, public IFightScene {
public:
    CameraController* GetCameraController() override;
    Task<SceneObject*> AllocateSceneObjectAsync(std::string assetName) override;

protected:
    ViewFixture();
    void TearDown() override;

    /// Instantiates a template.
    static SceneObject& Place(std::string_view json);

    /// A monster of 100 blood and radius 0.5 with the view "View". `fields` are members of a JSON
    /// object, which override those.
    void DefineActor(std::string_view name, const std::string& fields = {});
    /// A skill that hits the monsters within 30 units.
    void DefineSkill(std::string_view name, const std::string& fields = {});

    /// The first component of that class under the actor's root.
    template <class T>
    static T& Find(const Actor& actor) {
        return Require(actor.GetSceneObject()->GetComponentInChildren<T>(true), "The component");
    }

    static int CountInUse(std::string_view resName) {
        return AppClient::SceneObjectPool::GetCountInUsing(resName);
    }

    static void Boost(Actor& actor, Models::CharacterType type, float value);

    /// Runs an engine frame without time, and spells what it draws: "Damage:12" for each call.
    static std::vector<std::string> ReadTexts();
    /// Runs engine frames only.
    static void Wait(float seconds, float frameSeconds = 0.01f);

    EngineLogRecorder EngineLog;
    ActorViewLayer Layer;
    Ref<SceneObject> Scene;

    /// While set, the scene's allocations wait in `HeldPieces`.
    bool HoldsPieces = false;
    std::deque<TaskCompletionSource<SceneObject*>> HeldPieces;
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.ToString();
    return Vector3::Distance(arg, expected) < 1e-3f;
}

} // namespace Wallkeep::Presentation
