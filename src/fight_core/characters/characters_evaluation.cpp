/*
 * Recomputes the values of an attribute set after its effects or filters change. A change only
 * sets bits in a mask of dirty types; `EvaluateDirtyTypes` later clears each bit and refreshes
 * that type's slot, context by context. `Compute` chooses the formula, and the evaluators call
 * back into `GetFilteredAmount` for each amount. `EvaluateByName` stands apart: it works from the
 * caller's base and returns the result without storing it.
 */
#include "fight_core/characters/characters.h"
#include "fight_core/characters/characters_data.h"
#include "fight_core/characters/evaluators.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

static_assert(Models::CharacterTypeCount < 64);
// Shifting a 64-bit one by 64 would be undefined, hence the limit above. With 61 ids this sets
// bits 0 to 60.
constexpr std::uint64_t AllTypes = (std::uint64_t{1} << Models::CharacterTypeCount) - 1;

/// The time factor of anyone whose attack-speed effects sum to less than nothing, however little.
constexpr float SlowedAttack = 5.0f;

std::uint64_t BitOf(CharacterType type) {
    // The one is widened before the shift, since ids above 31 would not fit in an `int`.
    return std::uint64_t{1} << ToUnderlying(type);
}

} // namespace

float Characters::EvaluateByName(std::string_view name, CharacterType type, float baseValue,
                                 CharacterReader reader) const {
    CharacterReads::Note(type, CharacterReadSection::None, reader);
    const CharacterValueContext& context = GetCharacterByType(type).GetValueContext();
    // The two instances have different classes, so one is cast to the shared base to give the
    // conditional a common type. Attack speed takes the linear path here and does not become a
    // time factor as it does in `Compute`.
    const Evaluator& evaluator = type == CharacterType::MulDamageFactor
                                     ? static_cast<const Evaluator&>(MultiplyEvaluator::Instance)
                                     : LinearEvaluator::Instance;
    return evaluator.Evaluate(*this, type, baseValue, context.GetEffects(),
                              context.GetEffectsByName(name)) +
           baseValue;
}

void Characters::AddEvaluatorFilter(ICharacterEvaluatorFilter& filter, int priority) {
    _evaluatorFilters.Enqueue(&filter, priority);
    // A filter may alter amounts of any type, so every type has to be computed again. Only the
    // filter's address is kept, so it must outlive its registration.
    MarkDirty(AllTypes);
}

void Characters::RemoveEvaluatorFilter(ICharacterEvaluatorFilter& filter) {
    if (_evaluatorFilters.Remove(&filter)) {
        MarkDirty(AllTypes);
    }
}

float Characters::GetFilteredAmount(const CharacterEffect& effect) const {
    float amount = effect.GetValue();
    for (ICharacterEvaluatorFilter* filter : _evaluatorFilters.Snapshot()) {
        // Each filter sees what the one before it left. Doubling 10 and then adding 5 gives 25;
        // the other order gives 30.
        filter->Filter(effect.GetType(), amount, effect.GetStyle());
    }
    return amount;
}

void Characters::MarkDirty(CharacterType type) {
    MarkDirty(BitOf(type));
}

void Characters::MarkDirty(std::uint64_t types) {
    const bool wasClean = !IsDirty();
    _dirtyTypes |= types;
    // Announces only the step from clean to dirty; later marks are silent until the set is clean
    // again. The bits are already in place when the handler runs.
    if (wasClean && IsDirty()) {
        OnDirtied(*this);
    }
}

// Any store below can reach a handler that adds to the lists being walked or destroys the set, so
// the walks go by index and end with the set's life.
void Characters::EvaluateDirtyTypes() {
    const Handle life(this);
    for (int id = 0; id < Models::CharacterTypeCount && life; ++id) {
        const CharacterType type{id};
        const bool isDirty = (_dirtyTypes & BitOf(type)) != 0;
        // Cleared before the evaluation, so a mark that a handler makes meanwhile is not lost. A
        // higher id is then computed in this same pass, while the same or a lower one waits for
        // the next call.
        _dirtyTypes &= ~BitOf(type);
        if (isDirty && type != CharacterType::Undefined) {
            EvaluateSlot(_slots[id]);
        }
    }
}

void Characters::EvaluateSlot(Character& slot) {
    const Handle life(this);
    EvaluateContext(slot.GetType(), slot.GetValueContext());
    // `life` is tested first because the slot belongs to the set and may be gone with it.
    for (std::size_t i = 0; life && i < slot.GetValueContexts().size(); ++i) {
        EvaluateContext(slot.GetType(), *slot.GetValueContexts()[i]);
    }
}

void Characters::EvaluateContext(CharacterType type, CharacterValueContext& context) {
    const Handle life(this);
    context.SetValue(Compute(type, context.GetEffects(), {}));
    for (std::size_t i = 0; life && i < context.GetNamedEffects().size(); ++i) {
        // Fetched anew on each turn, as the previous store may have changed the list. A named
        // value counts the unnamed effects and its own.
        const auto& [name, effects] = context.GetNamedEffects()[i];
        context.SetValueByName(name, Compute(type, context.GetEffects(), effects));
    }
}

float Characters::Compute(CharacterType type, EffectSpan unnamed, EffectSpan named) const {
    if (type == CharacterType::AttackSpeed) {
        // The stored base is not read. A bonus of 0 gives 1, a bonus of 1 gives 0.5, and -0.1
        // gives 5.
        const float bonus = LinearEvaluator::Instance.Evaluate(*this, type, 1.0f, unnamed, named);
        return bonus >= 0.0f ? 1.0f / (bonus + 1.0f) : SlowedAttack;
    }
    const float base = _baseData->GetValue(type);
    if (type == CharacterType::MulDamageFactor) {
        // With a base of 0, amounts of 0.2 and 0.5 multiply as 1.2 * 1.5 = 1.8.
        return MultiplyEvaluator::Instance.Evaluate(*this, type, base + 1.0f, unnamed, named);
    }
    return LinearEvaluator::Instance.Evaluate(*this, type, base, unnamed, named) + base;
}

} // namespace Wallkeep::AppCore
