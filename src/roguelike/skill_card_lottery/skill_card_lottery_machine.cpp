/*
 * Draws skill cards from three pools: base cards that start a group (pool "B"), intensify cards of
 * groups already begun (pool "A"), and crash cards, whose pool goes first when a draw allows it.
 * Init gathers the held levels and Reset builds the working state from them; Prepare then gives
 * the pools their weights and filters for the Draw that follows. After a choice, the DoAfter
 * method for that kind of card moves newly opened levels from _allSkillCardLevelSources into pool
 * "A". A level moved this way is gone from the sources until the next Reset, so it is not opened
 * twice.
 */
#include "roguelike/skill_card_lottery/skill_card_lottery_machine.h"

#include <map>
#include <utility>

#include "base/numerics.h"
#include "base/text.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "models/player/player.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/prize.h"
#include "roguelike/skill_card_lottery/skill_card_pool_source.h"
#include "roguelike/skill_card_lottery/skill_cards.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

// An empty mission name and a mission without a record both count as unfinished.
bool HasFinishedMission(const IPlayer& player, const std::string& mission) {
    const auto* record =
        mission.empty() ? nullptr : player.GetMissionRecords().TryGetValue(mission);
    return record && record->GetState() == Models::MissionState::Finished;
}

std::string GetGroup(const SkillCardLevelDefine& levelDefine) {
    return Require(levelDefine.GetSkillCardDefine(), "The card of a card level").BaseSkillCard;
}

} // namespace

// Compares UTF-16 units, not bytes, and the two orders can differ: U+1F600 starts with the unit
// D83D and sorts before U+FFFD here, but after it as UTF-8. In a set ordered this way, levels with
// equal names are one entry. The order also decides which candidate gets which random number
// wherever numbers are dealt out along such a set.
bool SkillCardLotteryMachine::ByLevelName::operator()(const CardLevel& x,
                                                      const CardLevel& y) const {
    return ToUtf16(x.Level->Name) < ToUtf16(y.Level->Name);
}

SkillCardLotteryMachine::SkillCardLotteryMachine()
    : _cardPoolsProbabilitySelector(LogicRandom::Share()) {}

void SkillCardLotteryMachine::Init(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
                                   const ISkillCardPoolSource& skillCardPoolSource) {
    _gameLogic = &gameLogic;
    _cardFilters.clear();
    _persistentCardFilters.clear();
    // Levels whose card define is missing are skipped. That keeps Card non-null in the held
    // levels, and the rest of the class dereferences it without a check.
    for (const auto& levelDefine : skillCardPoolSource) {
        if (const auto cardDefine = levelDefine->GetSkillCardDefine()) {
            AddSkillCard(gameLogic, player, *levelDefine, *cardDefine);
        }
    }
    Reset();
}

// Starts again from the held levels, so groups that were begun go back to offering their base
// card. The crash pool, the filters and the draw count are left as they are.
void SkillCardLotteryMachine::Reset() {
    _allSkillCardLevelSources = _allHoldingSkillCardLevels;
    _intensifySkillCardPool.Clean();
    _baseSkillCardPool.Clean();
    _crashIntensifyCardsDefineSources.clear();

    // One base card per group: held levels of groups X, X and Y add two. The views stay valid
    // because each points into a define that its source keeps alive.
    std::set<std::string_view> groups;
    for (const CardLevel& source : _allSkillCardLevelSources) {
        if (groups.insert(source.Card->BaseSkillCard).second) {
            AddBaseCard(source.Card->BaseSkillCard);
        }
    }
    if (_enableCrashIntensifyCard) {
        ResetCrashIntensifyCardsDefineSources();
    }
}

// Empties the pools and both filter lists. The held levels and the crash switch stay as they are.
void SkillCardLotteryMachine::Clean() {
    _crashIntensifyCardPool.Clean();
    _intensifySkillCardPool.Clean();
    _baseSkillCardPool.Clean();
    _cardFilters.clear();
    _persistentCardFilters.clear();
}

ISinglePlayerGameLogic& SkillCardLotteryMachine::GetGameLogic() const {
    return Require(_gameLogic, "The skill-card lottery's game logic");
}

// The level's game effects take hold as soon as the card is held, whether or not it is ever drawn.
// The level itself only joins the held list, so the base and intensify pools do not see it before
// the next Reset.
void SkillCardLotteryMachine::AddSkillCard(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
                                           const SkillCardLevelDefine& levelDefine,
                                           const SkillCardDefine& cardDefine) {
    gameLogic.GetGameConfigPropertyManager().AddPermanentEffects(levelDefine.GameEffects);
    const CardLevel held{ShareDefine(levelDefine), ShareDefine(cardDefine)};
    _allHoldingSkillCardLevels.push_back(held);
    // Only a card with no front card and a finished mission qualifies for the crash pool; one that
    // names no mission does not.
    if (cardDefine.FrontSkillCard.empty() && HasFinishedMission(player, cardDefine.Mission)) {
        _allRounderSkillCardLevels.push_back(held);
    }
}

void SkillCardLotteryMachine::AddSkillCard(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
                                           std::string_view cardName, int level) {
    const auto levelDefine = SkillCardHelper::FindLevelDefine(cardName, level);
    if (const auto cardDefine = levelDefine ? levelDefine->GetSkillCardDefine() : nullptr) {
        AddSkillCard(gameLogic, player, *levelDefine, *cardDefine);
    }
}

// A group is known by the name of its base card, so the same text finds the define. The card goes
// in at level 0 with a single copy.
void SkillCardLotteryMachine::AddBaseCard(std::string_view group) {
    const auto levelDefine = SkillCardHelper::FindLevelDefine(group, 0);
    if (levelDefine && levelDefine->GetSkillCardDefine()) {
        auto& cards = _baseSkillCardPool.GetCardPoolSources();
        cards.Add(BaseSkillCard::Create(*levelDefine, cards, GetGameLogic()), 1);
    }
}

void SkillCardLotteryMachine::AddIntensifyCard(const CardLevel& source, int copies) {
    auto& cards = _intensifySkillCardPool.GetCardPoolSources();
    cards.Add(IntensifyCard::Create(*source.Level, cards, GetGameLogic()), copies);
}

// The pool is a parameter because crash cards go to two places: InitCrashIntensifyCardPool fills
// their own pool, and UpdateCrashIntensifyCard mixes them in with the base cards. The card is
// created with the same card list that it is added to.
void SkillCardLotteryMachine::AddCrashIntensifyCard(SkillCardPool& pool, const CardLevel& source) {
    auto& cards = pool.GetCardPoolSources();
    cards.Add(CrashIntensifyCard::Create(*source.Level, cards, GetGameLogic()),
              source.Card->MaxQuantity);
}

void SkillCardLotteryMachine::AddCardFilter(std::shared_ptr<const ICardFilter> cardFilter) {
    _cardFilters.push_back(std::move(cardFilter));
}

void SkillCardLotteryMachine::AddPersistentFilter(std::shared_ptr<const ICardFilter> filter) {
    // Kept in both lists because Prepare reads only _cardFilters. The copy has to come first:
    // after the move below, filter is null.
    _cardFilters.push_back(filter);
    _persistentCardFilters.push_back(std::move(filter));
}

void SkillCardLotteryMachine::Discard(const ICard& card) {
    AddPersistentFilter(
        std::make_shared<DiscardSpecifyCardGroupCardFilter>(card.GetSkillCardDefine()));
}

void SkillCardLotteryMachine::Prepare(ISinglePlayerGameLogic& gameLogic,
                                      const QualityMultiples& qualityWeightMultiples,
                                      const CardFilterList& cardFilters) {
    const QualityWeights weights =
        gameLogic.GetGameConfigPropertyManager().GetCardQualityWeight(qualityWeightMultiples);
    // A copy, so that the filters passed for this one offer do not stay behind in _cardFilters.
    CardFilterList filters = _cardFilters;
    filters.insert(filters.end(), cardFilters.begin(), cardFilters.end());
    _crashIntensifyCardPool.Prepare(gameLogic, weights, filters);
    _baseSkillCardPool.Prepare(gameLogic, weights, filters);
    _intensifySkillCardPool.Prepare(gameLogic, weights, filters);
}

// Can return fewer prizes than asked for: a pool may yield no card, and that turn is not made up.
// A count of 0 or less just empties the list.
void SkillCardLotteryMachine::Draw(const GameConfigPropertyManager& gameConfig,
                                   PetHeroManager& petHeroManager, PrizeList& prizes,
                                   bool enableCrashIntensifyCardPool, int count) {
    prizes.clear();
    for (int i = 0; i < count; ++i) {
        SkillCardPool* pool = ChoosePool(gameConfig, petHeroManager, enableCrashIntensifyCardPool);
        if (!pool) {
            // Pools only lose cards during a draw, so none will be chosen for the rest of the
            // count either, and finding none takes no number: a count from content can be huge.
            break;
        }
        if (auto card = pool->Draw()) {
            prizes.push_back(std::make_shared<Prize>(std::move(card)));
        }
    }
}

// The crash pool wins outright and takes no random number for the choice. Otherwise the weights
// decide: with a total of 100 and 70 for pool "A", pool "B" gets 30. If either is empty, the other
// is the only candidate; if neither qualifies, the result is null.
SkillCardPool* SkillCardLotteryMachine::ChoosePool(const GameConfigPropertyManager& gameConfig,
                                                   PetHeroManager& petHeroManager,
                                                   bool enableCrashIntensifyCardPool) {
    if (enableCrashIntensifyCardPool && !_crashIntensifyCardPool.IsEmpty()) {
        return &_crashIntensifyCardPool;
    }

    // The selector is reused between calls, so the entries of the last choice must go first or
    // they would be weighed again.
    _cardPoolsProbabilitySelector.Clear();
    const int intensifyWeight = gameConfig.GetAPoolWeight(petHeroManager);
    if (intensifyWeight > 0 && !_intensifySkillCardPool.IsEmpty()) {
        _cardPoolsProbabilitySelector.Add(&_intensifySkillCardPool, intensifyWeight);
    }
    // With all skill slots taken, say 6 of 6, the base pool is left out whatever its weight, and
    // the crash cards mixed into it go with it.
    const bool canLearnMore = petHeroManager.GetAllPetsSkillCardItemCount() <
                              petHeroManager.GetAllPetsMaxSkillCardItemCount();
    // Both weights come from content: what pool "B" has left past the range is the largest
    // weight, and the two together stay within one draw's range.
    const int baseWeight =
        SaturatingSubtract(gameConfig.GetABCardPoolsTotalWeight(), intensifyWeight);
    if (baseWeight > 0 && canLearnMore && !_baseSkillCardPool.IsEmpty()) {
        _cardPoolsProbabilitySelector.AddCapped(&_baseSkillCardPool, baseWeight);
    }
    // A single pool still takes its random number.
    return _cardPoolsProbabilitySelector.GetCount() > 0
               ? _cardPoolsProbabilitySelector.Select(false)
               : nullptr;
}

void SkillCardLotteryMachine::EnableCrashIntensifyCard() {
    // Acts only on a real change. Rebuilding while already enabled would bring back candidates
    // that UpdateCrashIntensifyCard has moved into the base pool, since those levels are still
    // among the sources.
    if (!std::exchange(_enableCrashIntensifyCard, true)) {
        ResetCrashIntensifyCardsDefineSources();
    }
}

void SkillCardLotteryMachine::DisableCrashIntensifyCard() {
    // Crash cards already in the pools are not removed; they are left to the filter. It is added
    // once per switch-off, as a repeated call finds the switch already false.
    if (std::exchange(_enableCrashIntensifyCard, false)) {
        AddPersistentFilter(std::make_shared<ExcludeCrashIntensifyCardFilter>());
    }
}

void SkillCardLotteryMachine::ResetCrashIntensifyCardsDefineSources() {
    _crashIntensifyCardsDefineSources.clear();
    for (const CardLevel& source : _allSkillCardLevelSources) {
        // Candidates are the first steps of a group: neither its base card nor a card that waits
        // for another.
        if (!source.Card->IsBase && source.Card->FrontSkillCard.empty()) {
            _crashIntensifyCardsDefineSources.insert(source);
        }
    }
}

// The count rises on each call, even while crash cards are disabled. With a threshold of 3, the
// first two calls add nothing and the third is the first that can.
void SkillCardLotteryMachine::UpdateCrashIntensifyCard(ISinglePlayerGameLogic& gameLogic) {
    ++_hasDrawCount;
    const GameConfigPropertyManager& config = gameLogic.GetGameConfigPropertyManager();
    if (!_enableCrashIntensifyCard || _hasDrawCount < config.GetEnableCrashIntensifyCardLevel()) {
        return;
    }
    // The picks are copies that share their defines, so erasing them from the candidates inside
    // the loop does not disturb it.
    for (const CardLevel& picked : PickCrashCandidates(config.GetAddCrashIntensifyCardCount())) {
        AddCrashIntensifyCard(_baseSkillCardPool, picked);
        _crashIntensifyCardsDefineSources.erase(picked);
    }
}

std::vector<SkillCardLotteryMachine::CardLevel> SkillCardLotteryMachine::PickCrashCandidates(
    int count) const {
    const auto& candidates = _crashIntensifyCardsDefineSources;
    // When the count covers all candidates they are returned as they stand, and no random numbers
    // are used.
    if (count >= std::ssize(candidates)) {
        return {candidates.begin(), candidates.end()};
    }

    // Gives each candidate a random key and takes the lowest keys. Keys 40, 7 and 19 for P, Q and
    // R with a count of 2 pick Q, then R. A multimap keeps equal keys, so no candidate is lost to
    // a tie. The pointers are good because the set is not changed meanwhile.
    std::multimap<int, const CardLevel*> byRandomKey;
    for (const CardLevel& candidate : candidates) {
        byRandomKey.emplace(LogicRandom::Instance().Next(), &candidate);
    }
    std::vector<CardLevel> picked;
    for (auto next = byRandomKey.begin(); std::ssize(picked) < count; ++next) {
        picked.push_back(*next->second);
    }
    return picked;
}

void SkillCardLotteryMachine::InitCrashIntensifyCardPool() {
    for (const CardLevel& source : _allRounderSkillCardLevels) {
        AddCrashIntensifyCard(_crashIntensifyCardPool, source);
    }
}

// Begins a group. If P1 has no front card and P2 has P1 as its front card, choosing base card P
// opens P1 only; P2 follows when P1 is chosen.
void SkillCardLotteryMachine::DoAfterBaseSkillCardChosen(const SkillCardLevelDefine& levelDefine) {
    const std::string group = GetGroup(levelDefine);
    WithdrawGroup(group);
    const auto opens = [&](const SkillCardDefine& card) {
        return card.BaseSkillCard == group && card.FrontSkillCard.empty();
    };
    for (const CardLevel& source : TakeSources(opens)) {
        AddIntensifyCard(source, source.Card->MaxQuantity);
    }
}

// Opens the cards that wait for the chosen one. Choosing a further copy of the same card opens
// nothing more, because the first choice already took them from the sources. The group needs no
// withdrawal, as that happened when it was begun.
void SkillCardLotteryMachine::DoAfterIntensifyCardChosen(const SkillCardLevelDefine& levelDefine) {
    const auto opens = [&](const SkillCardDefine& card) {
        return card.FrontSkillCard == levelDefine.SkillCard;
    };
    for (const CardLevel& source : TakeSources(opens)) {
        AddIntensifyCard(source, source.Card->MaxQuantity);
    }
}

void SkillCardLotteryMachine::DoAfterCrashIntensifyCardChosen(
    const SkillCardLevelDefine& levelDefine) {
    const std::string group = GetGroup(levelDefine);
    WithdrawGroup(group);
    // What follows the chosen card itself stays closed until that is chosen from pool "A".
    const auto opens = [&](const SkillCardDefine& card) {
        // The crash card begins the group in place of its base card, so cards that wait for the
        // base card open together with those that wait for nothing.
        return card.BaseSkillCard == group &&
               (card.FrontSkillCard.empty() || card.FrontSkillCard == group);
    };
    for (const CardLevel& source : TakeSources(opens)) {
        // The copy just chosen counts against the quantity: a MaxQuantity of 3 adds 2 copies, and
        // a MaxQuantity of 1 adds none. The match is by address, so levelDefine must be the very
        // object that the source holds.
        const int taken = source.Level.get() == &levelDefine ? 1 : 0;
        if (source.Card->MaxQuantity > taken) {
            AddIntensifyCard(source, source.Card->MaxQuantity - taken);
        }
    }
}

// Clears the group from the crash candidates and from the base pool. Without the first,
// UpdateCrashIntensifyCard could later put a card of a begun group back among the base cards; the
// second removes the base card and any crash cards of the group mixed in with it. The crash pool
// itself is not touched.
void SkillCardLotteryMachine::WithdrawGroup(std::string_view group) {
    std::erase_if(_crashIntensifyCardsDefineSources, [&](const CardLevel& candidate) {
        return candidate.Card->BaseSkillCard == group;
    });
    _baseSkillCardPool.GetCardPoolSources().RemoveAll(
        [&](const SkillCardBase& card, int) { return card.GetDefine().BaseSkillCard == group; });
}

// Splits the sources in two and keeps the order within each part. The predicate reads a card
// before its source is moved, and the emptied list is then replaced by the waiting part.
std::vector<SkillCardLotteryMachine::CardLevel> SkillCardLotteryMachine::TakeSources(
    FunctionRef<bool(const SkillCardDefine&)> opens) {
    std::vector<CardLevel> taken;
    std::vector<CardLevel> waiting;
    for (CardLevel& source : _allSkillCardLevelSources) {
        (opens(*source.Card) ? taken : waiting).push_back(std::move(source));
    }
    _allSkillCardLevelSources = std::move(waiting);
    return taken;
}

} // namespace Wallkeep::DuruderuzOdov
