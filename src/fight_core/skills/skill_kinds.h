#pragma once

#include <vector>

#include "fight_core/skills/skill.h"

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::AppCore {

class LongFire;

/// Attacks all its targets at the moment it fires.
class ShortSkill final : public Skill {
private:
    void DoFire() override;
};

/// Hands its targets to an emitter, which spreads the cast over time and finishes the fire.
class LongSkill final : public Skill {
public:
    /// For the emitter's own tear-down.
    void RemoveFire(LongFire& fire);

private:
    void DoFire() override;
    void DoDestroy() override;

    /// Oldest first. The darts of one cast may still be flying when the next begins.
    std::vector<LongFire*> _fires;
};

/// Places an actor of the owner's side beside the owner.
class TrapSkill final : public Skill {
private:
    void DoFire() override;

    void PlaceTrap();
};

void RegisterSkills(TypeModule& types);

} // namespace Wallkeep::AppCore
