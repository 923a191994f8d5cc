#pragma once

#include "fight_core/characters/character_value_context.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

class Characters;

/// Rewrites an effect's amount while it is being counted. The effect itself stays as it is.
class ICharacterEvaluatorFilter {
public:
    virtual void Filter(Models::CharacterType type, float& value,
                        Models::CharacterEffectStyle style) = 0;

protected:
    ~ICharacterEvaluatorFilter() = default;
};

enum class EvaluatorType { Undefined = 0, Linear = 1, NonLinear = 2, Multiply = 3 };

/// A way of folding effects into one amount. Only effects of the given type count, `effects1`
/// before `effects2`, each after the set's filters. The order of the operations is part of the
/// result.
class Evaluator {
public:
    virtual float Evaluate(const Characters& characters, Models::CharacterType type,
                           float baseValue, EffectSpan effects1, EffectSpan effects2) const = 0;

protected:
    ~Evaluator() = default;
};

/// What to add to the base: the absolute amounts, plus the factors' share of base and amounts.
class LinearEvaluator final : public Evaluator {
public:
    static const LinearEvaluator Instance;

    float Evaluate(const Characters& characters, Models::CharacterType type, float baseValue,
                   EffectSpan effects1, EffectSpan effects2) const override;
};

/// The product of (amount + base) over the absolute effects.
class MultiplyEvaluator final : public Evaluator {
public:
    static const MultiplyEvaluator Instance;

    float Evaluate(const Characters& characters, Models::CharacterType type, float baseValue,
                   EffectSpan effects1, EffectSpan effects2) const override;
};

/// What to add to the base so that each factor closes its share of the remaining gap to 1.
class NonLinearEvaluator final : public Evaluator {
public:
    static const NonLinearEvaluator Instance;

    float Evaluate(const Characters& characters, Models::CharacterType type, float baseValue,
                   EffectSpan effects1, EffectSpan effects2) const override;
};

} // namespace Wallkeep::AppCore
