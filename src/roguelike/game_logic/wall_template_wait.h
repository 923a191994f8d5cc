#pragma once

#include <string>

#include "base/subscription.h"
#include "base/task.h"
#include "common/pools/handle.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Waits for the template of the city wall's actor. The task always ends: with the loaded copy,
/// with a failure when there is none to load, or cancelled when the actor is destroyed first.
class WallTemplateWait {
public:
    explicit WallTemplateWait(Actor& wall);
    WallTemplateWait(const WallTemplateWait&) = delete;
    WallTemplateWait& operator=(const WallTemplateWait&) = delete;
    ~WallTemplateWait();

    Task<SceneObject*> GetTask() const { return _outcome.GetTask(); }
    /// Does nothing once the task has ended.
    void Cancel();

private:
    void Finish(SceneObject* asset);
    void StopWaiting();
    std::string DescribeFailure() const;

    const Handle<Actor> _wall;
    const std::string _resName;
    TaskCompletionSource<SceneObject*> _outcome;
    Subscription _wallEnd;
};

} // namespace Wallkeep::DuruderuzOdov
