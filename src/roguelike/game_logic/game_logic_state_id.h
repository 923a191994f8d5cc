#pragma once

namespace Wallkeep::DuruderuzOdov {

/// The states that every mode has. The numbers between 8 and 50 belong to the modes.
struct GameLogicStateId {
    /// What `OnStateChanged` reports for no state.
    static constexpr int Unknown = 0;
    static constexpr int ReadyStateId = 1;
    /// Paused, until the application calls `StartGame`.
    static constexpr int DiscardCardStateId = 6;
    static constexpr int StartGameStateId = 8;
    static constexpr int GameOverStateId = 50;
    static constexpr int EscapeStateStateId = 60;
    /// Paused, until the application calls `ReportSettlement`.
    static constexpr int HandleSettleResultStateId = 70;
    static constexpr int ReportSettleResultStateId = 80;
    /// Until the application calls `ReportSettlement` again.
    static constexpr int ReportSettleResultFailStateId = 90;
    static constexpr int WaitSettleResultReportRspStateId = 100;
    static constexpr int SettleStateId = 200;
};

/// The standard run.
struct SinglePlayerPVEGameLogicStateId : GameLogicStateId {
    static constexpr int FightingStateId = 10;
    static constexpr int FinalFightStateId = 20;
};

struct DeadmanGameLogicStateId : GameLogicStateId {
    static constexpr int FightingStateId = 10;
};

struct AbysmChallengeGameLogicStateId : GameLogicStateId {
    static constexpr int StartLevelStateId = 9;
    /// Paused, until the application changes to `ChooseSkillCardStateId`.
    static constexpr int ConfigureMonsterStateId = 10;
    /// Stays paused when the level grants draws, until the application calls `Resume`.
    static constexpr int ChooseSkillCardStateId = 28;
    static constexpr int FightingStateId = 30;
    static constexpr int FinalFightStateId = 31;
    static constexpr int PassedCurrentLevelStateId = 39;
    static constexpr int GotoNextGameLevelStateId = 40;
};

} // namespace Wallkeep::DuruderuzOdov
