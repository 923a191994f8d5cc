#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fight_core/definitions/draw_card_config.h"
#include "roguelike/fwd.h"
#include "roguelike/game_logic/game_effects_manager.h"

namespace Wallkeep::DuruderuzOdov {

using QualityMultiples = std::map<Models::SkillCardQualityType, double>;
using QualityWeights = std::map<Models::SkillCardQualityType, int>;

/// The first entry of the cached tuning file. Throws when there is none.
std::shared_ptr<AppCore::DrawCardWeightMisc> LoadDrawCardMisc();

/// The run's game effects and its tuning of card draws. Eleven effect types are properties with a
/// base value; the others go to one general list, whose readers bring their own base.
class GameConfigPropertyManager {
public:
    /// A base value and the effects of one type on it.
    class Property final : public IGameEffectCollection {
    public:
        explicit Property(EffectType type, float defaultValue = 0.0f)
            : _effectType(type), _baseValue(defaultValue), _value(defaultValue) {}

        float GetValue() const { return _value; }

        void Reset(float value, bool clearEffects);
        void Clean() { Reset(0.0f, true); }

        std::shared_ptr<Effect> AddEffect(const GameEffectData& effectData) override;
        void AddEffects(std::span<const GameEffectData> effects);
        /// The property's own base plays no part.
        float Evaluate(EffectType type, std::string_view name, float baseValue,
                       bool checkName) const override;
        void RemoveEffect(const Effect& effect) override;

    private:
        void Recompute();

        GameEffectsManager _effects;
        EffectType _effectType;
        float _baseValue;
        float _value;
    };

    /// By skill card name.
    using WeightFactors = std::map<std::string, AppCore::SKillCardWeightFactor, std::less<>>;

    int LosingStreak = 0;
    /// How many cards the application offers for discarding. A curio sets it.
    int DiscardCardRangeCount = 0;

    /// Reads the tuning and the effect bundles; throws when a file is missing.
    void Init();
    /// Takes the level's probabilities and weight factors, and adds the effects of the streak.
    void Run(ISinglePlayerGameLogic& gameLogic,
             const Models::ILevelEventCardConfig& eventCardConfig, int winningStreak,
             int losingStreak, float streakFactor);
    /// Empties the general list. The properties keep their bases and effects.
    void UnInit();

    IGameEffectCollection& GetGameEffectCollection(EffectType type);
    std::shared_ptr<Effect> AddEffect(const GameEffectData& data);
    void RemoveEffect(const Effect& gameEffect);
    void AddPermanentEffects(std::span<const GameEffectData> effects);
    /// Scales each value, except those of the monsters' blood and attack force.
    void AddPermanentEffects(std::span<const GameEffectData> effects, float streakFactor);
    /// The amount to add to `baseValue`.
    float Evaluate(EffectType type, std::string_view name, float baseValue, bool checkName) const;

    float GetEventLotteryProbability() const { return _eventLotteryProbability.GetValue(); }
    int GetIntensifyCardPoolBaseWeight() const;
    int GetIntensifyCardPoolWeightGrowth() const;
    int GetDrawDoubleCardWeight() const;
    Property& GetGiftMonsterPossibility() { return _giftMonsterPossibility; }
    Property& GetUnstableDamageCurioMinDamage() { return _unstableDamageCurioMinDamage; }
    Property& GetUnstableDamageCurioMaxDamage() { return _unstableDamageCurioMaxDamage; }
    float GetProfitExtraMultiplier() const { return _profitExtraMultiplier.GetValue(); }
    float GetMonsterBloodMultiple() const { return _monsterBloodMultiple.GetValue(); }
    float GetMonsterAttackForceMultiple() const { return _monsterAttackForceMultiple.GetValue(); }
    float GetMonsterBaseDefenseMultiple() const { return _monsterBaseDefenseMultiple.GetValue(); }

    float GetDerivativeLotteryProbability() const { return _derivativeLotteryProbability; }
    /// A card without an entry has the factor 1.
    const WeightFactors& GetSkillCardsWeightFactors() const { return _skillCardsWeightFactors; }

    // The rest reads the tuning, and throws outside `Init` and `UnInit`.

    int GetEnableCrashIntensifyCardLevel() const { return GetMisc().EnableCrashIntensifyCardLevel; }
    int GetAddCrashIntensifyCardCount() const { return GetMisc().AddCrashIntensifyCardCount; }
    int GetIntensifyCardPoolMaxWeight() const { return GetMisc().IntensifyCardPoolMaxWeight; }
    int GetABCardPoolsTotalWeight() const { return GetMisc().ABCardPoolsTotalWeight; }
    int GetDelayUpgradeMs() const { return GetMisc().DelayUpgradeMs; }

    /// Each quality's base weight with its effects, times 1 + its multiple.
    QualityWeights GetCardQualityWeight(const QualityMultiples& multiples) const;
    /// The weight of the intensify cards' pool, which grows with the heroes' skills.
    int GetAPoolWeight(const PetHeroManager& petHeroManager) const;
    /// The effect bundle for that second of the fight; empty for none.
    std::string GetFightingTimeEffectName(int fightingElapsedTimeSec) const;

private:
    using GameDataEffects = std::map<std::string, AppCore::GameDataEffect>;
    using PropertyMember = Property GameConfigPropertyManager::*;

    const AppCore::DrawCardWeightMisc& GetMisc() const;
    /// Null for a type of the general list.
    static PropertyMember FindProperty(EffectType type);
    void LoadWeightFactors(const std::string& name);
    const AppCore::GameDataEffect* FindStreakBundle(int winningStreak, int losingStreak) const;

    GameEffectsManager _gameEffectsManager;
    Property _eventLotteryProbability{EffectType::EventPoolPossibility};
    Property _intensifyCardPoolBaseWeight{EffectType::APoolBaseWeight};
    Property _intensifyCardPoolWeightGrowth{EffectType::APoolWeightGrowth};
    Property _drawDoubleCardWeight{EffectType::DrawDoubleWeight};
    Property _giftMonsterPossibility{EffectType::GiftMonsterPossibility};
    Property _unstableDamageCurioMinDamage{EffectType::UnstableDamageCurioMinDamage};
    Property _unstableDamageCurioMaxDamage{EffectType::UnstableDamageCurioMaxDamage};
    Property _profitExtraMultiplier{EffectType::ProfitExtraMultiplier};
    Property _monsterBloodMultiple{EffectType::MonsterBloodMultiple};
    Property _monsterAttackForceMultiple{EffectType::MonsterAttackForceMultiple};
    Property _monsterBaseDefenseMultiple{EffectType::MonsterBaseDefenseMultiple};

    std::shared_ptr<const AppCore::DrawCardWeightMisc> _drawCardMisc;
    std::shared_ptr<const GameDataEffects> _gameDataEffects;
    WeightFactors _skillCardsWeightFactors;
    float _derivativeLotteryProbability = 0.0f;
};

} // namespace Wallkeep::DuruderuzOdov
