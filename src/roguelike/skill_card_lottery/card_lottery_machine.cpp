/*
 * Turns queued level draws, refreshes and no-cost draws into offers, then applies the prizes that
 * are taken. Every kind of offer runs through InternalDraw, which rolls for one special place,
 * draws the skill cards, and fills that place with a derivative card, an event card or one more
 * skill card. Queued draws add the level's guarantee and modifiers around it, and leave their
 * parameters behind for Refresh. Init must come before any offer is made. Handlers run in the
 * middle of these steps and may change the queue and counters, so the order of the steps matters.
 */
#include "roguelike/skill_card_lottery/card_lottery_machine.h"

#include <algorithm>
#include <utility>

#include "base/finally.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/defines/content_references.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "models/chapters/level_config.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/skill_card_helper.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

constexpr const char* StoneCardGroup = "SkillCard_Event_19";
/// Far above 1, so that no effect can make the stone draw's event uncertain.
constexpr float StoneEventProbability = 100.0f;

template <class TFilter, class... Args>
DrawCardParam FilteredBy(Args... args) {
    // The fields not named here keep their defaults, so a caller can still set others on the
    // result, as the stone draw does.
    return {.drawSkillCardFilters = {std::make_shared<TFilter>(args...)}};
}

} // namespace

void CardLotteryMachine::Init(ISinglePlayerGameLogic& gameLogic,
                              const Models::ILevelEventCardConfig& eventLotteryCfg,
                              const Models::ILevelGuaranteeEventConfig* guaranteeEventConfig,
                              IPlayer& player, const ISkillCardPoolSource& skillCardPoolSource) {
    _gameLogic = &gameLogic;
    _guaranteeEventConfig = guaranteeEventConfig;
    _privilegeRefreshCount = AppCore::FightCoreHelper::GetPrivilegeRefreshCount(&player);
    // A level without an event lottery skips this. An event roll can still win there; if the
    // machine then yields no prize, InternalDraw fills the place with a skill card.
    if (!eventLotteryCfg.EventLottery.empty()) {
        eventCardLotteryMachine.Init(eventLotteryCfg.EventLottery, gameLogic);
    }
    skillCardLotteryMachine.Init(gameLogic, player, skillCardPoolSource);
}

void CardLotteryMachine::Clean() {
    skillCardLotteryMachine.Clean();
    eventCardLotteryMachine.Clean();
    derivativeCardLotteryMachine.Clean();
    drawParamModifierManager.Clean();
}

ISinglePlayerGameLogic& CardLotteryMachine::GetGameLogic() const {
    return Require(_gameLogic, "The card lottery's game logic");
}

void CardLotteryMachine::AddDraw(int count, const DrawCardParam& drawCardParam) {
    // Worked out once, before the loop makes the queue longer. With 998 draws waiting and a count
    // of 5, the room is 2 and three draws are dropped.
    const int room = std::max(0, MaxQueuedDraws - GetRemainDraws());
    for (int i = 0; i < std::min(count, room); ++i) {
        if (drawCardParam.nextLevelDrawImmediately) {
            // Goes ahead of all waiting draws. As levels follow from queue positions, it is then
            // drawn for the lowest waiting level.
            _draws.push_front({drawCardParam});
        } else {
            _draws.push_back({drawCardParam});
        }
    }
}

void CardLotteryMachine::Draw(PrizeList& prizes, bool drawEvent) {
    prizes.clear();
    if (_draws.empty()) {
        return;
    }
    // The mark lets DequeueMadeDraw find this entry again after handlers have changed the queue.
    _draws.front().HasBegun = true;
    // A copy, because a handler may remove the queued entry while the offer is being made.
    DrawCardParam param = _draws.front().Param;
    skillCardLotteryMachine.UpdateCrashIntensifyCard(GetGameLogic());
    DrawForLevel(prizes, param, drawEvent);

    // Refresh starts from these parameters, including what DrawForLevel changed in them.
    _currentDrawParam = std::move(param);
    DequeueMadeDraw();
    // The flag is false only if a bonus was added since the last draw, or before the first one.
    // That bonus is kept this time, and setting the flag makes the next draw drop it.
    if (std::exchange(_clearNextDrawRefreshCount, true)) {
        _addNextDrawRefreshCount = 0;
    }
    skillCardLotteryMachine.ClearCrashIntensifyCardPool();
}

void CardLotteryMachine::DrawForLevel(PrizeList& prizes, DrawCardParam& param, bool drawEvent) {
    // Runs on every way out, exceptions included, so that this level's guarantee does not carry
    // over into refreshes and no-cost draws, which ask the same object for extra probability.
    const ScopeExit endGuarantee([this] { _eventCardGuarantee.Clean(); });
    // A level that can hold no event does not count towards a guarantee's.
    if (!param.includeEvent) {
        _eventCardGuarantee.AddSpecificLevelOffset(1);
    }
    // The current draw is still in the queue, hence the 1. At level 10 with three draws queued,
    // two come later, so this offer belongs to level 8.
    const int laterDraws = GetRemainDraws() - 1;
    const int level =
        SaturatingSubtract(GetGameLogic().GetExpUpgradeController().GetLevel(), laterDraws);
    _eventCardGuarantee.Update(_guaranteeEventConfig, level);

    // Comes after the offset above, so a level whose events are forbidden only by the caller still
    // counts towards the guarantee.
    param.includeEvent = param.includeEvent && drawEvent;
    drawParamModifierManager.Modify(param, level);
    InternalDraw(prizes, param, true, OfferSize);
    _eventCardGuarantee.CheckResult(prizes);
}

void CardLotteryMachine::DequeueMadeDraw() {
    // A handler may have queued an immediate draw ahead of it, or have made this draw again. Each
    // offer spends one draw.
    const auto made = std::ranges::find_if(_draws, &QueuedDraw::HasBegun);
    // If a handler made this same draw again, the inner call has already removed the marked entry.
    // The outer call then takes the next one, so two offers cost two draws.
    if (made != _draws.end()) {
        _draws.erase(made);
    } else if (!_draws.empty()) {
        _draws.pop_front();
    }
}

void CardLotteryMachine::Refresh(FightingPlayer& fightingPlayer, PrizeList& prizes, bool drawEvent,
                                 bool useExtra) {
    OnPlayerRefreshSkillCard(*this, fightingPlayer);
    prizes.clear();
    // Looked up after the notification, so a refresh that a handler grants there can already pay
    // for this one.
    int* counter = FindRefreshCounter(useExtra);
    if (!counter) {
        return;
    }
    DrawCardParam param = _currentDrawParam.GetRefreshParam();
    param.includeEvent = param.includeEvent && drawEvent;
    InternalDraw(prizes, param, true, OfferSize);
    // Paid only once the offer exists: an exception during the draw leaves the counter untouched.
    --*counter;
    OnAfterRefreshCard(*this, prizes);
}

int* CardLotteryMachine::FindRefreshCounter(bool useExtra) {
    if (useExtra) {
        return _adsRefreshCount > 0 ? &_adsRefreshCount : nullptr;
    }
    // The bonus goes first because it is the only one of the three that a later draw wipes out.
    for (int* counter :
         {&_addNextDrawRefreshCount, &_normalRefreshCount, &_privilegeRefreshCount}) {
        if (*counter > 0) {
            return counter;
        }
    }
    return nullptr;
}

void CardLotteryMachine::InternalDraw(PrizeList& prizes, const DrawCardParam& drawParam,
                                      bool enableCrashIntensifyCardPool, int maxCount) {
    prizes.clear();
    const SpecialRolls rolls = RollForSpecialPrize(drawParam);
    skillCardLotteryMachine.Prepare(GetGameLogic(), _nextDrawSkillCardQualityWeightMultiples,
                                    drawParam.drawSkillCardFilters);
    // The multiples serve one offer of any kind, so a no-cost draw uses them up as well.
    _nextDrawSkillCardQualityWeightMultiples.clear();

    // The place is held back before the skill cards are drawn. With a maximum of 3 and a winning
    // roll, two skill cards are drawn and the special one makes three.
    const bool reservesPlace = rolls.Derivative || rolls.Event;
    AppendSkillPrizes(prizes, enableCrashIntensifyCardPool,
                      SaturatingSubtract(maxCount, reservesPlace ? 1 : 0));
    if (auto special = DrawSpecialPrize(rolls, prizes, drawParam.drawSkillCardFilters)) {
        const int count = static_cast<int>(prizes.size());
        // Two skill cards give three possible positions: before, between and after them. An empty
        // offer has only one, and takes no number from the generator.
        const int index = count == 0 ? 0 : LogicRandom::Instance().Next(0, count + 1);
        prizes.insert(prizes.begin() + index, std::move(special));
    } else if (reservesPlace) {
        // Neither special lottery had a card to give, so a skill card takes the place that was
        // held back.
        AppendSkillPrizes(prizes, enableCrashIntensifyCardPool, 1);
    }

    // Done last, so that the special prize can also get additional applications.
    for (const auto& prize : prizes) {
        prize->AdditionalCount = additionalPrizeLotteryMachine.GetAdditionalCount(
            *prize->card, GetGameLogic().GetGameConfigPropertyManager(), drawParam);
    }
    OnAfterDrawCard(*this, prizes);
}

CardLotteryMachine::SpecialRolls CardLotteryMachine::RollForSpecialPrize(
    const DrawCardParam& drawParam) const {
    // Returns without touching the generator, so such offers take no rolls from its sequence.
    if (!drawParam.includeEvent) {
        return {};
    }
    const GameConfigPropertyManager& config = GetGameLogic().GetGameConfigPropertyManager();
    const float base =
        drawParam.drawExtraEventLotteryProbability + config.GetEventLotteryProbability();
    // The guarantee works from the base chance and adds to it, so modifiers and config count
    // first.
    const float eventProbability =
        base + _eventCardGuarantee.GetEventCardPoolExtraProbability(base);

    // Both numbers are taken before either is compared, so the generator advances equally whatever
    // the chances are. Reordering them would change the prizes of a given seed.
    const double derivativeRoll = LogicRandom::Instance().NextDouble();
    const double eventRoll = LogicRandom::Instance().NextDouble();
    // A derivative card takes an event's place, but never that of a certain one.
    return {
        .Derivative =
            eventProbability < 1.0f &&
            derivativeRoll < static_cast<double>(config.GetDerivativeLotteryProbability()),
        .Event = eventRoll < static_cast<double>(eventProbability),
    };
}

void CardLotteryMachine::AppendSkillPrizes(PrizeList& prizes, bool enableCrashIntensifyCardPool,
                                           int count) {
    ISinglePlayerGameLogic& gameLogic = GetGameLogic();
    // A list of its own keeps the prizes already in the offer out of the skill machine's hands.
    PrizeList drawn;
    skillCardLotteryMachine.Draw(gameLogic.GetGameConfigPropertyManager(),
                                 gameLogic.RequirePlayer().GetPetHeroManager(), drawn,
                                 enableCrashIntensifyCardPool, count);
    prizes.insert(prizes.end(), drawn.begin(), drawn.end());
}

std::shared_ptr<Prize> CardLotteryMachine::DrawSpecialPrize(SpecialRolls rolls,
                                                            const PrizeList& skillPrizes,
                                                            const CardFilterList& filters) {
    // Plain pointers that are valid only while `skillPrizes` owns the cards.
    std::vector<const ICard*> otherCards;
    for (const auto& prize : skillPrizes) {
        otherCards.push_back(prize->card.get());
    }

    std::shared_ptr<Prize> special;
    if (rolls.Derivative) {
        derivativeCardLotteryMachine.Prepare(GetGameLogic(), otherCards);
        special = derivativeCardLotteryMachine.Draw();
    }
    // Both rolls may have won. The event lottery then gets its turn only if the derivative one
    // gave nothing, so an offer holds at most one special prize. Only the event lottery receives
    // the draw's filters.
    if (!special && rolls.Event) {
        eventCardLotteryMachine.Prepare(GetGameLogic(), otherCards, _eventCardGuarantee, filters);
        special = eventCardLotteryMachine.Draw();
    }
    return special;
}

bool CardLotteryMachine::InternalApplyCard(std::shared_ptr<Prize> prize, FightingPlayer& player,
                                           const PrizeList& prizes) {
    // The prize is passed by value, which keeps it alive even if a handler empties the offer
    // during the application.
    ICard& card = *Require(prize, "The prize").card;
    if (prize->used) {
        Logger::Instance().LogWarning("Repeat Apply Card: {0}",
                                      ShownName{card.GetCardLevelDefine().Name});
        return false;
    }
    const auto apply = [&](bool isExtraCard) {
        card.Apply(player, isExtraCard, prizes);
        OnAfterApplyCard(*this, card, player, prizes, isExtraCard);
    };
    apply(false);
    // The additional count comes on top of the ordinary application: a count of 2 applies the card
    // three times, with a notification after each.
    for (int i = 0; i < prize->AdditionalCount; ++i) {
        apply(true);
    }
    // Set only after every application, so an exception on the way leaves the prize unused.
    prize->used = true;
    return true;
}

void CardLotteryMachine::ChooseCard(std::shared_ptr<Prize> prize, FightingPlayer& player,
                                    const PrizeList& prizes) {
    // A used prize brings no second choice notification.
    if (InternalApplyCard(prize, player, prizes)) {
        OnAfterPlayerChooseCard(*this, *prize->card, player, prizes);
    }
}

void CardLotteryMachine::TakeCardPrizes(PrizeList takePrizes, FightingPlayer& player,
                                        const PrizeList& prizes) {
    // Works on its own copy of the list, so handlers may change the caller's. If the second of
    // three prizes is used already, the first stays applied and the third is never reached.
    for (const auto& prize : takePrizes) {
        if (!InternalApplyCard(prize, player, prizes)) {
            return;
        }
    }
    OnAfterPlayerTakeCardPrize(*this, takePrizes, player, prizes);
}

void CardLotteryMachine::Discard(ICard& card, const PrizeList& prizes,
                                 FightingPlayer& fightingPlayer) {
    // A handler may replace the offer, which can be the last owner of the card.
    const PrizeList owners = prizes;
    OnDiscardSkillCard(*this, card, fightingPlayer, prizes);
    skillCardLotteryMachine.Discard(card);
}

void CardLotteryMachine::DrawSkillCardWithNoConsumption(PrizeList& prizes, int count) {
    InternalDraw(prizes, {}, false, count);
}

void CardLotteryMachine::DrawSkillCardForDiscard(PrizeList& prizes, int count) {
    InternalDraw(prizes, FilteredBy<OnlyNormalSkillCardFilter>(), false, count);
}

void CardLotteryMachine::DrawStoneCardWithNoConsumption(PrizeList& prizes, int count) {
    DrawCardParam param = FilteredBy<SpecifyCardGroupCardFilter>(StoneCardGroup);
    // The group filter also goes to the event lottery, so the certain event must come from the
    // stone group as well.
    param.includeEvent = true;
    param.drawExtraEventLotteryProbability = StoneEventProbability;
    InternalDraw(prizes, param, false, count);
}

void CardLotteryMachine::DrawSpecifyQualitySkillCardWithNoConsumption(
    PrizeList& prizes, int count, Models::SkillCardQualityType qualityType) {
    InternalDraw(prizes, FilteredBy<SpecifiedQualityTypeSkillCardFilter>(qualityType), false,
                 count);
}

void CardLotteryMachine::DrawAndUseWeapenBaseCard(FightingPlayer& player) {
    PrizeList prizes;
    InternalDraw(prizes, FilteredBy<WeaponSkillCardFilter>(), false, 1);
    // Applied directly and not through ChooseCard, so handlers see the application but no player
    // choice.
    if (prizes.size() == 1) {
        InternalApplyCard(prizes.front(), player, prizes);
        return;
    }
    const std::string cause = SkillCardHelper::DescribeUndrawableWeaponCard(
        player.PlayerModel, GetGameLogic().GetGameConfigPropertyManager(),
        player.GetPetHeroManager());
    // An empty cause means there is nothing to report, and the run goes on without a weapon card.
    if (!cause.empty()) {
        SayContentErrorOnce("初始武器卡抽卡结果数量: {0}. {1}", prizes.size(), cause);
    }
}

// Refreshes are counts that cards, curios and content grant: their sums stop at the ends of the
// range.
int CardLotteryMachine::GetTotalRefreshCount() const {
    return SaturatingAdd(GetFreeRefreshCount(), _privilegeRefreshCount);
}

int CardLotteryMachine::GetFreeRefreshCount() const {
    return SaturatingAdd(_normalRefreshCount, _addNextDrawRefreshCount);
}

void CardLotteryMachine::AddNextDrawRefreshCount(int count) {
    // Each addition renews the whole bonus. Add 2, draw, then add 1: all 3 survive the next draw,
    // and the one after it resets them to 0.
    _clearNextDrawRefreshCount = false;
    _addNextDrawRefreshCount = SaturatingAdd(_addNextDrawRefreshCount, count);
}

void CardLotteryMachine::AddNormalRefreshCount(int count) {
    _normalRefreshCount = SaturatingAdd(_normalRefreshCount, count);
}

void CardLotteryMachine::AddPrivilegeRefreshCount(int count) {
    _privilegeRefreshCount = SaturatingAdd(_privilegeRefreshCount, count);
}

void CardLotteryMachine::AddNextDrawQualityWeightRateEffect(
    Models::SkillCardQualityType qualityType, double multiple) {
    // Effects add up until the next offer: two of 0.5 raise the entry by 1.
    _nextDrawSkillCardQualityWeightMultiples[qualityType] += multiple;
}

} // namespace Wallkeep::DuruderuzOdov
