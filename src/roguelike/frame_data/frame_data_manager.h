#pragma once

#include <memory>
#include <vector>

#include "models/fight/fight_data.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

class BaseHandler;

/// Keeps the fight record: what the player brought and decided, and what became of the wall.
class FrameDataManager {
public:
    FrameDataManager();
    ~FrameDataManager();

    /// A copy shares the list of frames, so it must be sent before `UnInit`.
    const Models::FightData& GetFightData() const { return _data; }

    /// Records the start of the run, and listens from then on. Needs the logic's player.
    void Init(ISinglePlayerGameLogic& gameLogic);
    /// Empties the record and stops listening.
    void UnInit();

private:
    Models::FightData _data;
    std::vector<std::unique_ptr<BaseHandler>> _handlers;
};

} // namespace Wallkeep::DuruderuzOdov
