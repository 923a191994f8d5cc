#pragma once

#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// The logic of a game mode, as far as the fight needs to know it.
class IGameLogic {
public:
    virtual ~IGameLogic() = default;

    virtual ISingleFightController& GetFightController() const = 0;
    /// Null for an actor that is not a hero of the run, and while the run has no player.
    virtual SkillCardItemManager* GetSkillCardItemManager(const Actor& actor) = 0;
    /// The piece of ground that the battle shows now, or null.
    virtual Transform* GetCurrentPlot() = 0;
};

} // namespace Wallkeep::AppCore
