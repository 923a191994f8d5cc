#pragma once

#include "base/subscription.h"
#include "roguelike/game_logic/game_logic_custom_state.h"
#include "roguelike/game_logic/single_player_game_logic_base.h"

// The states that more than one mode uses.
namespace Wallkeep::DuruderuzOdov {

using RunState = GameLogicCustomState<SinglePlayerGameLogicBase>;

/// Starts the monsters and the levels.
class StartGameState : public RunState {
public:
    /// `startingDraws` are granted after the initial levels, as a change of their own.
    StartGameState(SinglePlayerGameLogicBase& gameLogic, int fightingStateId,
                   int startingDraws = 0);

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;

    const int _fightingStateId;
    const int _startingDraws;
};

/// Runs the clock.
class FightingState : public RunState {
public:
    using RunState::RunState;

protected:
    virtual void DoTimeOver(SinglePlayerGameLogicBase&) {}

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;
    void DoLeave(SinglePlayerGameLogicBase& gameLogic) override;

    Subscription _timeOver;
};

/// Lasts until a logic frame begins without a monster. In a fight that has never had one, that is
/// for ever.
class FinalFightState : public RunState {
public:
    FinalFightState(SinglePlayerGameLogicBase& gameLogic, int id, int nextStateId)
        : RunState(gameLogic, id), _nextStateId(nextStateId) {}

protected:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;
    void DoLeave(SinglePlayerGameLogicBase& gameLogic) override;

private:
    void CheckMonsters(LogicFrameManager& frames);

    const int _nextStateId;
};

class GameOverState final : public RunState {
public:
    using RunState::RunState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override { gameLogic.Settle(false); }
};

class EscapeState final : public RunState {
public:
    using RunState::RunState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override { gameLogic.Settle(true); }
};

/// Stops the frames, and returns to normal speed.
class HandleSettleResultState final : public RunState {
public:
    using RunState::RunState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;
};

/// Sends the report, and is left at once.
class ReportSettleResultState final : public RunState {
public:
    using RunState::RunState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;
};

/// Waits for the server's result, and reports again whenever the player has reconnected.
class WaitSettleResultReportRspState final : public RunState {
public:
    using RunState::RunState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override;
    void DoLeave(SinglePlayerGameLogicBase& gameLogic) override;

    Subscription _reconnections;
    Subscription _result;
};

} // namespace Wallkeep::DuruderuzOdov
