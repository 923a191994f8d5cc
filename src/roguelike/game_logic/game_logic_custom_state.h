#pragma once

#include "common/messaging/state_machine.h"

namespace Wallkeep::DuruderuzOdov {

/// A state of a game logic. One that only waits for the application is this class as it is.
template <class TGameLogic>
class GameLogicCustomState : public State {
public:
    GameLogicCustomState(TGameLogic& gameLogic, int id) : State(id), _gameLogic(gameLogic) {}

    void Enter() final { DoEnter(_gameLogic); }
    void Leave() final { DoLeave(_gameLogic); }

protected:
    virtual void DoEnter(TGameLogic&) {}
    virtual void DoLeave(TGameLogic&) {}

    TGameLogic& _gameLogic;
};

} // namespace Wallkeep::DuruderuzOdov
