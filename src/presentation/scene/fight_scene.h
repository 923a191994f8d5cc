#pragma once

#include <string>

#include "base/checks.h"
#include "base/task.h"
#include "common/core/singleton.h"
#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// The scene that the application builds for a fight.
class IFightScene {
public:
    virtual ~IFightScene() = default;

    /// Null when there is none.
    virtual CameraController* GetCameraController() = 0;
    /// A copy of the asset from the scene-object pool, for the caller to free; null on a failure.
    virtual Task<SceneObject*> AllocateSceneObjectAsync(std::string assetName) = 0;
};

/// The views' way to the present fight's scene.
class FightScene : public Singleton<FightScene> {
public:
    /// The scene stays its caller's, who sets null before deleting it.
    void SetFightScene(IFightScene* fightScene) { _fightScene = fightScene; }

    /// Null without a scene.
    CameraController* GetCameraController() const {
        return _fightScene ? _fightScene->GetCameraController() : nullptr;
    }

    /// Throws `NullReferenceException` without a scene.
    Task<SceneObject*> AllocateSceneObjectAsync(std::string assetName) const {
        return Require(_fightScene, "The fight scene")
            .AllocateSceneObjectAsync(std::move(assetName));
    }

private:
    IFightScene* _fightScene = nullptr;
};

} // namespace Wallkeep::Presentation
