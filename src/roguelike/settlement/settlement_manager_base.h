#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/checks.h"
#include "common/messaging/pub_sub_system.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/settlement/skill_card_info_collector.h"

namespace Wallkeep::AppCore {
class ISingleFightManager;
}

namespace Wallkeep::DuruderuzOdov {

/// The steps of a settlement that all modes share. A mode adds its own report and result.
class SettlementManagerBase : public IFightSettlementManager {
public:
    void Init(const Models::ILevelSettlementHandlersConfig* config,
              ISinglePlayerGameLogic& logic) override;
    void Run() final { _skillCardInfoCollector.Run(); }
    void UnInit() override;

    void Settle(bool isEscape) final;
    int Report() final;

    int GetReportFightResultCode() const final { return _reportFightResultCode; }
    std::shared_ptr<IFightResult> GetFightResult() const final { return _fightResult; }

    /// Those of the logic's level, if it has a list.
    void GetPreviewAwards(std::vector<Models::DynAward>& awards) const override;
    void GetEscapeDrops(std::vector<std::string>& /*dropNames*/) const override {}
    int GetPassedWaveCount() const override { return 0; }

protected:
    virtual Subscription SubscribeToResult(AppCore::ISingleFightManager& fightManager) = 0;
    virtual void BuildReport(bool isEscape) = 0;
    /// Copies the curios, card levels and monster buffs into the report, if there is one. It
    /// follows each change of those, for they count until the report is sent, not until it is
    /// built.
    virtual void RefreshReport() = 0;
    virtual int Send(AppCore::ISingleFightManager& fightManager,
                     const Models::FightData& fightData) = 0;

    /// Keeps the server's result, publishes the mode's message, and tells the game logic.
    template <class Result, class Message, class ResultData, class ResultReport>
    void AcceptResult(const ResultData& data, const std::shared_ptr<ResultReport>& report) {
        _fightResult = std::make_shared<Result>(data);
        PubSubSystem::Publish(Message{&GetGameLogic(), data, report});
        OnFightSettlement(*this);
    }

    /// Throws `NullReferenceException` before `Init`.
    ISinglePlayerGameLogic& GetGameLogic() const {
        return Require(_gameLogic, "The settlement's game logic");
    }
    const Models::Map& GetMap() const;
    const std::set<std::string>& GetActiveCurioes() const { return _activeCurioes; }
    const std::map<std::string, int>& GetSkillCardsLevel() const {
        return _skillCardInfoCollector.GetSkillCardsLevel();
    }
    /// None unless they are to be reported.
    std::optional<std::set<std::string>> GetChosenSkillCards() const;

private:
    ISinglePlayerGameLogic* _gameLogic = nullptr;
    SkillCardInfoCollector _skillCardInfoCollector;
    std::set<std::string> _activeCurioes;
    int _reportFightResultCode = 0;
    std::shared_ptr<IFightResult> _fightResult;
    Subscription _curioActive;
    Subscription _cardLevels;
    Subscription _resultArrived;
};

} // namespace Wallkeep::DuruderuzOdov
