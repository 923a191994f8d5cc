#pragma once

#include "fight_core/ai/ai.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Walks straight down to the wall, and fires each special skill at it once that is in range.
class MonsterAI : public AppCore::AI {
public:
    void DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) override;

protected:
    void DoThink() override;

private:
    void TrySkill(Actor& actor, Skill& skill);

    /// The monster stands in order to cast.
    bool _stopWalk = false;
};

} // namespace Wallkeep::DuruderuzOdov
