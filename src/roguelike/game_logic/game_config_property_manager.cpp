/*
 * Holds the tunable numbers of a run, card weights, probabilities and monster multiples among
 * them, and the effects that change them. `Init` loads and checks the tables and sets the first
 * base values; `Run` then adds what depends on the level and on the player's streak, so it needs
 * `Init` before it. An effect goes by its type either to the property that owns this type or to
 * the general effects manager, and `FindProperty` decides which, for adding, removing and
 * evaluating alike. The getters at the end combine these values into the weights for card draws.
 */
#include "roguelike/game_logic/game_config_property_manager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/checks.h"
#include "base/enums.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

namespace ConfigConsts = AppCore::ConfigConsts;
using AppCore::DrawCardWeightMisc;
using AppCore::QualityWeight;
using AppCore::StreakWeightEffect;
using Models::SkillCardQualityType;

// A single win or loss is no streak: the tables are asked from 2 on.
constexpr int ShortestStreak = 2;

template <class T>
std::shared_ptr<T> RequireConfig(std::string_view file) {
    return ConfigManager::Instance().GetRequired<T>(file, true);
}

// The lookups below do not check `Enable`, so disabled entries have to go first. With counts 2, 4
// and 7 and the 4 disabled, a streak of 5 then takes the entry for 2.
void RemoveDisabled(auto& entries) {
    std::erase_if(entries, [](const auto& entry) { return !entry.Enable; });
}

/// The entries are in ascending order of their counts.
const StreakWeightEffect* FindStreakEntry(const std::vector<StreakWeightEffect>& entries,
                                          int count) {
    // The last entry has no successor to bound it, so it takes all counts from its own upwards.
    // This also covers a list with one entry, which has no neighbours to compare.
    if (!entries.empty() && count >= entries.back().Count) {
        return &entries.back();
    }
    // Finds the pair that encloses the count: with counts 2, 4 and 7, a count of 5 gives the entry
    // for 4. A count below the first entry finds no pair and gives null.
    const auto found =
        std::ranges::adjacent_find(entries, [&](const auto& entry, const auto& next) {
            return entry.Count <= count && count < next.Count;
        });
    return found == entries.end() ? nullptr : &*found;
}

std::optional<EffectType> GetWeightEffectType(SkillCardQualityType quality) {
    switch (quality) {
        case SkillCardQualityType::Blue:
            return EffectType::BlueSkillCardWeight;
        case SkillCardQualityType::Purple:
            return EffectType::PurpleSkillCardWeight;
        case SkillCardQualityType::Golden:
            return EffectType::GoldenSkillCardWeight;
        // Other qualities have no effect type, so their weight takes no bonus from effects.
        default:
            return std::nullopt;
    }
}

} // namespace

namespace {

/// A quality's first weight is the one taken, so a second could never count.
void RequireOneWeightPerQuality(const DrawCardWeightMisc& misc) {
    RefuseRepeatedKeys(
        misc.QualityBaseWeights, &QualityWeight::Quality,
        [](auto quality) { return std::string(EnumName(quality)); },
        Format("{0}: [0].QualityBaseWeights", ConfigConsts::DrawSkillCardMiscConfName), "Quality",
        "quality");
}

} // namespace

std::shared_ptr<DrawCardWeightMisc> LoadDrawCardMisc() {
    const auto rows =
        RequireConfig<std::vector<DrawCardWeightMisc>>(ConfigConsts::DrawSkillCardMiscConfName);
    // Checked before `front()`, which is undefined on an empty vector.
    if (rows->empty()) {
        throw InvalidDataException(
            Format("{0} has no entry.", ConfigConsts::DrawSkillCardMiscConfName));
    }
    RequireOneWeightPerQuality(rows->front());
    // The pointer aims at the first row but shares ownership of the whole vector, so the row lives
    // as long as anyone holds it.
    return {rows, &rows->front()};
}

// With `clearEffects` false the effects stay and work on the new base value.
void GameConfigPropertyManager::Property::Reset(float value, bool clearEffects) {
    if (clearEffects) {
        _effects.Clean();
    }
    _baseValue = value;
    Recompute();
}

std::shared_ptr<Effect> GameConfigPropertyManager::Property::AddEffect(
    const GameEffectData& effectData) {
    std::shared_ptr<Effect> effect = _effects.AddEffect(effectData);
    Recompute();
    return effect;
}

void GameConfigPropertyManager::Property::AddEffects(std::span<const GameEffectData> effects) {
    _effects.AddEffects(effects);
    Recompute();
}

// Gives only what the effects add, without the base value; the caller does the sum.
float GameConfigPropertyManager::Property::Evaluate(EffectType type, std::string_view name,
                                                    float baseValue, bool checkName) const {
    return _effects.Evaluate(type, name, baseValue, checkName);
}

void GameConfigPropertyManager::Property::RemoveEffect(const Effect& effect) {
    _effects.RemoveEffect(effect);
    Recompute();
}

// `_value` is stored, so each change to the base or to the effects must be followed by this. A
// base of 10 for which the effects evaluate to 5 gives 15.
void GameConfigPropertyManager::Property::Recompute() {
    _value = _baseValue + _effects.Evaluate(_effectType, {}, _baseValue, false);
}

void GameConfigPropertyManager::Init() {
    // This is the cached record, so every later reader of the file sees the shortened lists.
    const auto misc = LoadDrawCardMisc();
    RemoveDisabled(misc->WinningStreakEffects);
    RemoveDisabled(misc->LosingStreakEffects);
    RemoveDisabled(misc->FightingTimeEffects);
    _drawCardMisc = misc;
    _gameDataEffects = RequireConfig<GameDataEffects>(ConfigConsts::GameDataEffects);
    ContentReferences& references = ContentReferences::Instance();
    references.CheckFile(ConfigConsts::DrawSkillCardMiscConfName,
                         AppCore::ContentTables::DrawCardMisc);
    references.CheckFile(ConfigConsts::GameDataEffects, AppCore::ContentTables::GameDataEffects);

    _drawDoubleCardWeight.Reset(static_cast<float>(misc->DoubleCardWeight), true);
    _intensifyCardPoolBaseWeight.Reset(static_cast<float>(misc->IntensifyCardPoolBaseWeight), true);
    _intensifyCardPoolWeightGrowth.Reset(static_cast<float>(misc->IntensifyCardPoolWeightGrowth),
                                         true);
}

void GameConfigPropertyManager::Run(ISinglePlayerGameLogic& gameLogic,
                                    const Models::ILevelEventCardConfig& eventCardConfig,
                                    int winningStreak, int losingStreak, float streakFactor) {
    _derivativeLotteryProbability = eventCardConfig.DerivativeLotteryProbability;
    // This clears the property's effects too, so it has to come before the streak bundle, which
    // may add effects to it.
    _eventLotteryProbability.Reset(eventCardConfig.EventLotteryProbability, true);
    LosingStreak = losingStreak;

    _skillCardsWeightFactors.clear();
    // A level kind need not carry weight factors: for one that does not, the cast gives null and
    // the map just cleared stays empty.
    const auto* factors =
        dynamic_cast<const Models::ISkillCardsWeightFactorConfig*>(&eventCardConfig);
    if (factors && !factors->SKillCardsWeightFactorName.empty()) {
        LoadWeightFactors(factors->SKillCardsWeightFactorName);
    }

    if (const AppCore::GameDataEffect* bundle = FindStreakBundle(winningStreak, losingStreak)) {
        AddPermanentEffects(bundle->GameEffects, streakFactor);
        // The loop works on a copy, so the scaling does not reach the loaded table.
        for (CharacterEffectData effect : bundle->CharacterEffects) {
            effect.Value *= streakFactor;
            gameLogic.RequirePlayer().GetPetHeroManager().AddEffect(effect);
        }
    }
}

// The getters that read the table of card draws need another `Init` after this.
void GameConfigPropertyManager::UnInit() {
    _gameDataEffects.reset();
    _drawCardMisc.reset();
    _gameEffectsManager.Clean();
}

void GameConfigPropertyManager::LoadWeightFactors(const std::string& name) {
    using FactorSets = std::map<std::string, std::vector<AppCore::SKillCardWeightFactor>>;
    const auto sets = RequireConfig<FactorSets>(ConfigConsts::SKillCardsWeightFactor);
    ContentReferences::Instance().CheckFile(ConfigConsts::SKillCardsWeightFactor,
                                            AppCore::ContentTables::SkillCardsWeightFactors);
    if (const auto found = sets->find(name); found != sets->end()) {
        const std::vector<AppCore::SKillCardWeightFactor>& factors = found->second;
        // A card's first factor is the one taken, so a second could never count.
        RefuseRepeatedNames(
            factors, &AppCore::SKillCardWeightFactor::SKillCardName,
            Format("{0}: {1}", ConfigConsts::SKillCardsWeightFactor, ShownName{name}),
            "SKillCardName", "card");
        for (const AppCore::SKillCardWeightFactor& factor : factors) {
            _skillCardsWeightFactors.try_emplace(factor.SKillCardName, factor);
        }
    }
}

// A winning streak is looked at first, and the losing one only when the winning one is below 2.
// Null means that there is no bundle to apply: no streak, no entry for its length, or an entry
// whose bundle the table lacks.
const AppCore::GameDataEffect* GameConfigPropertyManager::FindStreakBundle(int winningStreak,
                                                                           int losingStreak) const {
    const StreakWeightEffect* entry = nullptr;
    if (winningStreak >= ShortestStreak) {
        entry = FindStreakEntry(GetMisc().WinningStreakEffects, winningStreak);
    } else if (losingStreak >= ShortestStreak) {
        entry = FindStreakEntry(GetMisc().LosingStreakEffects, losingStreak);
    }
    if (!entry) {
        return nullptr;
    }
    const GameDataEffects& bundles = Require(_gameDataEffects, ConfigConsts::GameDataEffects);
    const auto found = bundles.find(entry->GameEffect);
    return found == bundles.end() ? nullptr : &found->second;
}

// A type that has a property of its own must be listed here. Otherwise its effects go to the
// general manager and `Recompute` does not see them, so the property's value does not move.
GameConfigPropertyManager::PropertyMember GameConfigPropertyManager::FindProperty(EffectType type) {
    using Self = GameConfigPropertyManager;
    switch (type) {
        case EffectType::EventPoolPossibility:
            return &Self::_eventLotteryProbability;
        case EffectType::APoolBaseWeight:
            return &Self::_intensifyCardPoolBaseWeight;
        case EffectType::APoolWeightGrowth:
            return &Self::_intensifyCardPoolWeightGrowth;
        case EffectType::DrawDoubleWeight:
            return &Self::_drawDoubleCardWeight;
        case EffectType::GiftMonsterPossibility:
            return &Self::_giftMonsterPossibility;
        case EffectType::UnstableDamageCurioMinDamage:
            return &Self::_unstableDamageCurioMinDamage;
        case EffectType::UnstableDamageCurioMaxDamage:
            return &Self::_unstableDamageCurioMaxDamage;
        case EffectType::ProfitExtraMultiplier:
            return &Self::_profitExtraMultiplier;
        case EffectType::MonsterBloodMultiple:
            return &Self::_monsterBloodMultiple;
        case EffectType::MonsterAttackForceMultiple:
            return &Self::_monsterAttackForceMultiple;
        case EffectType::MonsterBaseDefenseMultiple:
            return &Self::_monsterBaseDefenseMultiple;
        default:
            return nullptr;
    }
}

IGameEffectCollection& GameConfigPropertyManager::GetGameEffectCollection(EffectType type) {
    if (const PropertyMember property = FindProperty(type)) {
        return this->*property;
    }
    return _gameEffectsManager;
}

std::shared_ptr<Effect> GameConfigPropertyManager::AddEffect(const GameEffectData& data) {
    return GetGameEffectCollection(data.Type).AddEffect(data);
}

void GameConfigPropertyManager::RemoveEffect(const Effect& gameEffect) {
    // The collection is found by type again, so an effect must still have the type under which it
    // was added.
    GetGameEffectCollection(gameEffect.Type).RemoveEffect(gameEffect);
}

// The returned effects are dropped, so the caller gets nothing to remove them by.
void GameConfigPropertyManager::AddPermanentEffects(std::span<const GameEffectData> effects) {
    for (const GameEffectData& effect : effects) {
        AddEffect(effect);
    }
}

void GameConfigPropertyManager::AddPermanentEffects(std::span<const GameEffectData> effects,
                                                    float streakFactor) {
    for (GameEffectData effect : effects) {
        // The factor scales everything but the two monster multiples: with a factor of 0.5, a
        // value of 10 becomes 5, while a `MonsterBloodMultiple` of 10 stays 10.
        if (effect.Type != EffectType::MonsterBloodMultiple &&
            effect.Type != EffectType::MonsterAttackForceMultiple) {
            effect.Value *= streakFactor;
        }
        AddEffect(effect);
    }
}

float GameConfigPropertyManager::Evaluate(EffectType type, std::string_view name, float baseValue,
                                          bool checkName) const {
    if (const PropertyMember property = FindProperty(type)) {
        return (this->*property).Evaluate(type, name, baseValue, checkName);
    }
    return _gameEffectsManager.Evaluate(type, name, baseValue, checkName);
}

// The weights below come from content and effects: past the 32-bit range they take the end they
// passed.
int GameConfigPropertyManager::GetIntensifyCardPoolBaseWeight() const {
    return SaturatingRoundTo(_intensifyCardPoolBaseWeight.GetValue());
}

int GameConfigPropertyManager::GetIntensifyCardPoolWeightGrowth() const {
    return SaturatingRoundTo(_intensifyCardPoolWeightGrowth.GetValue());
}

int GameConfigPropertyManager::GetDrawDoubleCardWeight() const {
    return SaturatingRoundTo(_drawDoubleCardWeight.GetValue());
}

const DrawCardWeightMisc& GameConfigPropertyManager::GetMisc() const {
    return Require(_drawCardMisc, "The run's tuning of card draws");
}

// Works in two steps, the effects' bonus first and then the multiple on the sum: a base of 100
// with a bonus of 20 gives 120, and a multiple of 0.5 makes it 120 * 1.5 = 180. A multiple for a
// quality without a base weight changes nothing.
QualityWeights GameConfigPropertyManager::GetCardQualityWeight(
    const QualityMultiples& multiples) const {
    QualityWeights weights;
    for (const auto& [quality, baseWeight] : GetMisc().QualityBaseWeights) {
        int weight = baseWeight;
        if (const auto type = GetWeightEffectType(quality)) {
            const float bonus = Evaluate(*type, {}, static_cast<float>(weight), false);
            weight = SaturatingAdd(weight, SaturatingRoundTo(bonus));
        }
        if (const auto multiple = multiples.find(quality); multiple != multiples.end()) {
            // The multiple is an increase on top of 1, so 0 leaves the weight as it is. The `1.0`
            // makes the product a double, which holds any 32-bit weight exactly.
            weight = SaturatingRoundTo((multiple->second + 1.0) * weight);
        }
        weights.try_emplace(quality, weight);
    }
    return weights;
}

// The heroes turn the growth into a bonus, which is added to the base, and the sum is capped: a
// base of 50 with a bonus of 30 and a maximum of 70 gives 70.
int GameConfigPropertyManager::GetAPoolWeight(const PetHeroManager& petHeroManager) const {
    const int bonus = petHeroManager.GetAPoolWeightEffect(GetIntensifyCardPoolWeightGrowth());
    return std::min(SaturatingAdd(GetIntensifyCardPoolBaseWeight(), bonus),
                    GetIntensifyCardPoolMaxWeight());
}

// The start belongs to the range and the end does not: with ranges 0 to 60 and 60 to 120, second
// 60 falls into the later one. Where ranges overlap, the first in the table counts; outside all of
// them the name is empty.
std::string GameConfigPropertyManager::GetFightingTimeEffectName(int fightingElapsedTimeSec) const {
    for (const AppCore::FightingTimeWeightEffect& entry : GetMisc().FightingTimeEffects) {
        if (entry.StartTimeSec <= fightingElapsedTimeSec &&
            fightingElapsedTimeSec < entry.EndTimeSec) {
            return entry.GameEffect;
        }
    }
    return {};
}

} // namespace Wallkeep::DuruderuzOdov
