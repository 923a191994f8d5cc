/*
 * Makes a weighted draw out of a set of skill cards and their copy counts. `Prepare` rebuilds the
 * selector from the sources, and `Draw` takes cards out of it until the next `Prepare`. The
 * selector holds weak pointers and a draw leaves the sources alone, so a chosen card gives up its
 * copy only when it is applied.
 */
#include "roguelike/skill_card_lottery/skill_card_pool.h"

#include <utility>

#include "base/numerics.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/skill_cards.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// The order of these float operations decides the rounding, and with it the draws. A weight past
/// the 32-bit range takes the largest one, which the pool's cap on its total then cuts.
int GetWeight(const SkillCardBase& card, int copies, float qualityWeight,
              const GameConfigPropertyManager& config) {
    const SkillCardDefine& define = card.GetDefine();
    const float nameBonus =
        config.Evaluate(EffectType::SkillCardWeight, define.Name, qualityWeight, true);
    const float crashBonus =
        card.GetAutoAddBaseSkillCard()
            ? config.Evaluate(EffectType::CrashIntensifyCardWeight, {}, qualityWeight, false)
            : 0.0f;
    const auto& factors = config.GetSkillCardsWeightFactors();
    const auto entry = factors.find(define.Name);
    const float factor = entry == factors.end() ? 1.0f : entry->second.Factor;

    // With quality weight 100, a name bonus of 20, no crash bonus and 2 copies this is 240; a
    // weight factor of 0.5 and a configured factor of 1.5 then give 180.
    const float ofAllCopies = (crashBonus + nameBonus + qualityWeight) * static_cast<float>(copies);
    return SaturatingRoundTo(factor * (define.WeightFactor * ofAllCopies));
}

} // namespace

SkillCardPool::SkillCardPool(std::string name)
    : _cardPoolSources(std::move(name)), _cardsProbabilitySelector(LogicRandom::Share()) {}

void SkillCardPool::Prepare(ISinglePlayerGameLogic& gameLogic,
                            const QualityWeights& skillCardQualityWeights,
                            const CardFilterList& filters) {
    _cardsProbabilitySelector.Clear();
    const GameConfigPropertyManager& config = gameLogic.GetGameConfigPropertyManager();
    for (const auto& [source, copies] : _cardPoolSources.GetSources()) {
        const SkillCardBase& card = *source;
        const auto quality = skillCardQualityWeights.find(card.GetDefine().QualityType);
        // A quality without an entry in the table takes its cards out of this offer.
        if (quality == skillCardQualityWeights.end()) {
            continue;
        }
        const int weight = GetWeight(card, copies, static_cast<float>(quality->second), config);
        // A weight that rounds to 0 drops the card before any filter is asked.
        if (weight >= 1 && PassesAll(filters, card, gameLogic)) {
            _cardsProbabilitySelector.AddCapped(source, weight);
        }
    }
}

std::shared_ptr<SkillCardBase> SkillCardPool::Draw() {
    // `lock` also gives null for a card that has been released since `Prepare`.
    return _cardsProbabilitySelector.Select(true).lock();
}

void SkillCardPool::Clean() {
    _cardsProbabilitySelector.Clear();
    _cardPoolSources.Clean();
}

} // namespace Wallkeep::DuruderuzOdov
