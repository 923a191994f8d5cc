#pragma once

#include "fight_core/ai/ai.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Charges at a target until it comes into sight, runs on in a straight line, and dies once it has
/// left the fight area.
class DeathRushMonsterAI final : public AppCore::AI {
public:
    enum class State {
        /// Still outside the hit border, and steering.
        StartRush,
        RushIntoSight,
        /// The next think is its last.
        OutOfFightArea,
        Die,
    };

    /// For whoever gives a monster this brain. Without one, the monster keeps the course it has.
    Handle<Actor> Target;

    void DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) override;

    State GetState() const { return _state; }

protected:
    void DoThink() override;
    void DoDestroy() override;

private:
    void TryNormalSkill();
    void Rush();
    void SkillLeaveCd(Actor& actor, Skill& skill);

    /// Not normalised.
    Vector3 _direction;
    State _state = State::StartRush;
    bool _isRefiring = false;
};

} // namespace Wallkeep::DuruderuzOdov
