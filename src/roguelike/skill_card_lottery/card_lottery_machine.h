#pragma once

#include <deque>
#include <memory>

#include "base/event.h"
#include "roguelike/skill_card_lottery/additional_prize_lottery_machine.h"
#include "roguelike/skill_card_lottery/draw_card_param.h"
#include "roguelike/skill_card_lottery/draw_param_modifier_manager.h"
#include "roguelike/skill_card_lottery/event_card_guarantee.h"
#include "roguelike/skill_card_lottery/event_card_lottery_machines.h"
#include "roguelike/skill_card_lottery/prize.h"
#include "roguelike/skill_card_lottery/skill_card_lottery_machine.h"

namespace Wallkeep::DuruderuzOdov {

/// The card lottery of one run. The application queues a draw for each level gained, asks for the
/// offers and reports what the player does with them. Every chance comes from the fight's
/// generator, so the same seed and calls give the same prizes. Handlers may call back into it.
class CardLotteryMachine {
public:
    static constexpr int OfferSize = 3;
    /// Far more offers than a run holds cards for. Content can grant billions of levels at once,
    /// and a draw for each of them would never end.
    static constexpr int MaxQueuedDraws = 1000;

    // The last list of each is the whole offer.

    /// After every offer that is made: draws, refreshes, no-cost draws and the weapon card's.
    Event<CardLotteryMachine&, const PrizeList&> OnAfterDrawCard;
    /// After a refresh that was granted, and paid for.
    Event<CardLotteryMachine&, const PrizeList&> OnAfterRefreshCard;
    /// Before every refresh, also one that will be refused.
    Event<CardLotteryMachine&, FightingPlayer&> OnPlayerRefreshSkillCard;
    /// After each application, with whether it was an extra one.
    Event<CardLotteryMachine&, ICard&, FightingPlayer&, const PrizeList&, bool> OnAfterApplyCard;
    Event<CardLotteryMachine&, ICard&, FightingPlayer&, const PrizeList&> OnAfterPlayerChooseCard;
    /// With the prizes that were taken.
    Event<CardLotteryMachine&, const PrizeList&, FightingPlayer&, const PrizeList&>
        OnAfterPlayerTakeCardPrize;
    /// Before the card's group is excluded.
    Event<CardLotteryMachine&, ICard&, FightingPlayer&, const PrizeList&> OnDiscardSkillCard;

    SkillCardLotteryMachine skillCardLotteryMachine;
    EventCardLotteryMachine eventCardLotteryMachine;
    DerivativeCardLotteryMachine derivativeCardLotteryMachine;
    AdditionalPrizeLotteryMachine additionalPrizeLotteryMachine;
    DrawParamModifierManager drawParamModifierManager;

    /// How long the application gives the player to choose; 0 until a card sets it.
    int ChooseCardTimeSecondsLimit = 0;

    /// `guaranteeEventConfig` may be null, and must outlive the run. The source is only read here.
    void Init(ISinglePlayerGameLogic& gameLogic,
              const Models::ILevelEventCardConfig& eventLotteryCfg,
              const Models::ILevelGuaranteeEventConfig* guaranteeEventConfig, IPlayer& player,
              const ISkillCardPoolSource& skillCardPoolSource);
    /// Lets go of the cards, the filters and the modifiers. Safe without `Init`, and twice.
    void Clean();

    /// Queue exactly one for each level gained: a draw's level is worked out from the queue.
    /// Queues `count` draws while fewer than `MaxQueuedDraws` wait, and none for a count below 1.
    void AddDraw(int count, const DrawCardParam& drawCardParam);
    int GetRemainDraws() const { return static_cast<int>(_draws.size()); }
    /// Replaces `prizes` by the next queued draw, or by nothing. `drawEvent` can forbid events.
    void Draw(PrizeList& prizes, bool drawEvent);
    /// Replaces the offer for one refresh: an advertisement one with `useExtra`, else the next-draw
    /// bonus, an ordinary or a privilege one, in that order. With none left the offer is still
    /// lost.
    void Refresh(FightingPlayer& fightingPlayer, PrizeList& prizes, bool drawEvent, bool useExtra);

    void ChooseCard(std::shared_ptr<Prize> prize, FightingPlayer& player, const PrizeList& prizes);
    /// Stops, without its notification, at a prize that is used already.
    void TakeCardPrizes(PrizeList takePrizes, FightingPlayer& player, const PrizeList& prizes);
    /// No skill card of that card's group is offered again.
    void Discard(ICard& card, const PrizeList& prizes, FightingPlayer& fightingPlayer);
    /// Applies a prize that the player did not pick. False, after a warning, for a used one.
    bool InternalApplyCard(std::shared_ptr<Prize> prize, FightingPlayer& player,
                           const PrizeList& prizes);

    // Each replaces `prizes` by up to `count` prizes, and spends neither a draw nor a refresh.
    void DrawSkillCardWithNoConsumption(PrizeList& prizes, int count);
    void DrawSkillCardForDiscard(PrizeList& prizes, int count);
    void DrawStoneCardWithNoConsumption(PrizeList& prizes, int count);
    void DrawSpecifyQualitySkillCardWithNoConsumption(PrizeList& prizes, int count,
                                                      Models::SkillCardQualityType qualityType);
    void DrawAndUseWeapenBaseCard(FightingPlayer& player);

    /// Advertisement refreshes are not counted.
    int GetTotalRefreshCount() const;
    int GetFreeRefreshCount() const;
    int GetPrivilegeRefreshCount() const { return _privilegeRefreshCount; }
    int GetAdsRefreshCount() const { return _adsRefreshCount; }
    /// The bonus survives the next `Draw`, and the one after that drops it.
    void AddNextDrawRefreshCount(int count);
    void AddNormalRefreshCount(int count);
    void AddPrivilegeRefreshCount(int count);

    /// Raises a quality's weight for the next offer of any kind.
    void AddNextDrawQualityWeightRateEffect(Models::SkillCardQualityType qualityType,
                                            double multiple);
    void SetChooseCardTimeLimit(int seconds) { ChooseCardTimeSecondsLimit = seconds; }

private:
    /// The lotteries that get a chance at the offer's one special place.
    struct SpecialRolls {
        bool Derivative = false;
        bool Event = false;
    };

    struct QueuedDraw {
        DrawCardParam Param;
        bool HasBegun = false;
    };

    ISinglePlayerGameLogic& GetGameLogic() const;
    /// Settles `param` for the level at the front of the queue, and draws under its guarantee.
    void DrawForLevel(PrizeList& prizes, DrawCardParam& param, bool drawEvent);
    void DequeueMadeDraw();
    int* FindRefreshCounter(bool useExtra);
    void InternalDraw(PrizeList& prizes, const DrawCardParam& drawParam,
                      bool enableCrashIntensifyCardPool, int maxCount);
    SpecialRolls RollForSpecialPrize(const DrawCardParam& drawParam) const;
    void AppendSkillPrizes(PrizeList& prizes, bool enableCrashIntensifyCardPool, int count);
    std::shared_ptr<Prize> DrawSpecialPrize(SpecialRolls rolls, const PrizeList& skillPrizes,
                                            const CardFilterList& filters);

    ISinglePlayerGameLogic* _gameLogic = nullptr;
    const Models::ILevelGuaranteeEventConfig* _guaranteeEventConfig = nullptr;
    EventCardGuarantee _eventCardGuarantee;

    std::deque<QueuedDraw> _draws;
    DrawCardParam _currentDrawParam;
    QualityMultiples _nextDrawSkillCardQualityWeightMultiples;

    int _addNextDrawRefreshCount = 0;
    bool _clearNextDrawRefreshCount = false;
    int _normalRefreshCount = 0;
    int _privilegeRefreshCount = 1;
    int _adsRefreshCount = 1;
};

} // namespace Wallkeep::DuruderuzOdov
