#pragma once

#include <string_view>

#include "common/timers/timer.h"
#include "fight_core/ai/ai_define.h"
#include "fight_core/entities/game_entity.h"

namespace Wallkeep::AppCore {

/// An actor's brain. It decides what the actor does next: at birth, and then at an interval that it
/// draws once for its life. The actor creates and destroys it.
class AI : public GameEntity<AI, AIDefine> {
public:
    /// A disabled brain never thinks. Every life begins enabled.
    bool Enable = true;

    /// Null for an unknown define or class.
    static AI* Create(std::string_view defineName, Transform* parent, Actor& actor);

    virtual void DoInit(const AIDefine& define, Transform* parent, Actor& actor);

    /// Throws `NullReferenceException` once the brain is destroyed.
    Actor& GetActor() const { return Require(_actor, "The brain's actor"); }

    /// Decides now, if the brain can.
    void Think();
    /// Whether the brain is enabled, and its actor alive and neither carried, thrown nor dazed.
    bool CanThink() const;

protected:
    virtual void DoThink() {}
    void DoDestroy() override;

private:
    float RandThinkInterval() const;

    Actor* _actor = nullptr;
    OwnedTimer _thinkTimer;
};

/// The brain that never decides anything.
class NothingAI final : public AI {};

} // namespace Wallkeep::AppCore
