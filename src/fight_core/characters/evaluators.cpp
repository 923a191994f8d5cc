/*
 * Folds the effects on one attribute into a single number by summing, multiplying or closing a
 * gap. All three evaluators walk their two spans through the same helper and get each amount from
 * `Characters`, after its filters. They keep no state, so one shared instance of each is enough.
 * The linear and non-linear results are differences that the caller adds to the base, while the
 * multiplied result is a complete product.
 */
#include "fight_core/characters/evaluators.h"

#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {

using Models::CharacterEffectStyle;
using Models::CharacterType;

namespace {

template <class Count>
void ForEachOfType(CharacterType type, EffectSpan effects1, EffectSpan effects2, Count count) {
    // An empty span adds nothing, and an effect present in both spans counts twice.
    for (const EffectSpan effects : {effects1, effects2}) {
        for (const CharacterEffect* effect : effects) {
            if (effect->GetType() == type) {
                count(*effect);
            }
        }
    }
}

} // namespace

const LinearEvaluator LinearEvaluator::Instance;
const MultiplyEvaluator MultiplyEvaluator::Instance;
const NonLinearEvaluator NonLinearEvaluator::Instance;

float LinearEvaluator::Evaluate(const Characters& characters, CharacterType type, float baseValue,
                                EffectSpan effects1, EffectSpan effects2) const {
    float absolute = 0.0f;
    float factor = 0.0f;
    ForEachOfType(type, effects1, effects2, [&](const CharacterEffect& effect) {
        const float amount = characters.GetFilteredAmount(effect);
        if (effect.GetStyle() == CharacterEffectStyle::Absolute) {
            absolute += amount;
        } else if (effect.GetStyle() == CharacterEffectStyle::Factor) {
            factor += amount;
        }
    });
    // Factors add up rather than compound. Base 100, absolute 20 and factors 0.1 and 0.2 give 20 +
    // 120 * 0.3 = 56, for a final value of 156.
    return absolute + (absolute + baseValue) * factor;
}

float MultiplyEvaluator::Evaluate(const Characters& characters, CharacterType type, float baseValue,
                                  EffectSpan effects1, EffectSpan effects2) const {
    float product = 1.0f;
    ForEachOfType(type, effects1, effects2, [&](const CharacterEffect& effect) {
        const float amount = characters.GetFilteredAmount(effect);
        // Effects of other styles are passed over; with no absolute effect the result is 1,
        // whatever the base.
        if (effect.GetStyle() == CharacterEffectStyle::Absolute) {
            product *= amount + baseValue;
        }
    });
    return product;
}

float NonLinearEvaluator::Evaluate(const Characters& characters, CharacterType type,
                                   float baseValue, EffectSpan effects1,
                                   EffectSpan effects2) const {
    float remaining = 1.0f;
    ForEachOfType(type, effects1, effects2, [&](const CharacterEffect& effect) {
        if (effect.GetStyle() == CharacterEffectStyle::Factor) {
            remaining *= 1.0f - characters.GetFilteredAmount(effect);
        }
    });
    // Base 0.2 with two factors of 0.5 leaves a quarter of the 0.8 gap, so the value is 0.8 and
    // the result 0.6.
    return (1.0f - (1.0f - baseValue) * remaining) - baseValue;
}

} // namespace Wallkeep::AppCore
