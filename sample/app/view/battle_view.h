#pragma once

#include <memory>

#include "platform/engine/object.h"
#include "presentation/scene/camera_controller.h"
#include "presentation/scene/fight_scene.h"
#include "presentation/view_layer/actor_view_layer.h"
#include "presentation/view_layer/dart_view_layer.h"
#include "sample/app/run/run_view.h"

namespace Wallkeep::Sample {

/// Switches the presentation on for a run: the fight leaves simulator mode and plays in the scene
/// "Templates/FightScene", with the words of "Texts.json". `StartHost` comes first. Both files are
/// read by `CheckContent`, which construction calls.
class BattleView final : public IRunView, public Presentation::IFightScene {
public:
    BattleView();

    /// Reads what a view reads of the content as it starts, "Texts.json" and the scene, once while
    /// the process's state lives: it throws `InvalidDataException` when one is missing or the
    /// scene has no camera rig, and says as a warning what is shown otherwise than written. Give it
    /// to the `Simulator`, which calls it with the content's other checks whether or not a run is
    /// shown, so that each mode checks the content alike.
    static void CheckContent();

    void Open(AppCore::ISingleFightController& fight) override;
    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor& plotActor) override;
    void Close() override;

    Presentation::CameraController* GetCameraController() override { return _camera.Get(); }
    Task<Engine::SceneObject*> AllocateSceneObjectAsync(std::string assetName) override;

private:
    class Effects;

    const std::shared_ptr<Effects> _effects;
    Engine::Ref<Engine::SceneObject> _scene;
    Engine::Ref<Presentation::CameraController> _camera;
    Presentation::ActorViewLayer _actors;
    Presentation::DartViewLayer _darts;
};

} // namespace Wallkeep::Sample
