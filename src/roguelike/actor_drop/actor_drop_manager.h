#pragma once

#include <string>
#include <string_view>

#include "common/containers/logic_dictionary.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

class ActorDrop;

/// Holds one `ActorDrop` of each define during a run.
class ActorDropManager {
public:
    void Init(ISinglePlayerGameLogic& gameLogic);
    void UnInit();

    /// Does nothing for a name without a drop.
    void ApplyDrop(FightingPlayer& player, std::string_view actorDrop, int dropCount);

private:
    LogicDictionary<std::string, ActorDrop*> _actorDrops;
};

} // namespace Wallkeep::DuruderuzOdov
