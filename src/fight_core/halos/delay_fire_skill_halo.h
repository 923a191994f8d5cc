#pragma once

#include "common/containers/logic_set.h"
#include "fight_core/halos/halo.h"

namespace Wallkeep::AppClient {
class PooledSceneObjectAsyncLoader;
}

namespace Wallkeep::AppCore {

/// A mine. It counts down from the first target that comes in, fires its skill at every target that
/// is inside then, and ends. When the last target leaves, the countdown is called off.
class DelayFireSkillHalo final : public Halo {
public:
    void DoInit(const HaloDefine& define, Transform* parent, Actor& actor) override;

private:
    void DoEnter(Actor& actor) override;
    void DoLeave(Actor& actor) override;
    void DoBeforeDestroy() override;
    void DoDestroy() override;

    void Fire();
    void TemplateLoaded(AppClient::PooledSceneObjectAsyncLoader& loader);
    void ShowWarning();

    /// The targets inside, in the order in which they came.
    LogicSet<Actor*> _actors;
    /// Runs for as long as there are any.
    OwnedTimer _timer;
    Handle<Skill> _skill;
    Ref<AppClient::PooledSceneObjectAsyncLoader> _loader;
    Ref<DelayFireSkillHaloWarning> _warning;
};

} // namespace Wallkeep::AppCore
