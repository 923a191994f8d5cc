/*
 * Holds an actor's attribute values in one slot per characteristic, and keeps current blood and
 * magic, level and experience in step with each other. Stores pass a filter chosen by type and
 * come back through `NotifyChanged`, which announces them and rescales the current value when its
 * maximum changes. Effects go to the slot of their type and wait there for evaluation. Sets are
 * pooled, so `DoInit` has to replace what an earlier use left.
 */
#include "fight_core/characters/characters.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/numerics.h"
#include "common/pools/object_pool.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/characters/character_names_group.h"
#include "fight_core/characters/characters_data.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

constexpr float Largest = std::numeric_limits<float>::max();

/// `AttackSpeed` is a time factor, so its floor is the fastest that anyone attacks.
constexpr float FastestAttack = 0.25f;

// The lambdas capture nothing and take the owner as an argument, so a bound is the owner's plain
// value at the moment of the store: 120 stored as current blood under a blood of 100 gives 100.
Character::ValueFilter FilterOf(CharacterType type) {
    using enum CharacterType;
    switch (type) {
        // Only a rate below 0 is replaced, so 0 itself passes whatever the minimum is.
        case WalkRate:
            return [](const Characters& owner, float value) {
                return value < 0.0f ? owner.GetMinWalkRate() : value;
            };
        case CurrentBlood:
            return [](const Characters& owner, float value) {
                return Clamp(value, 0.0f, owner.GetBlood());
            };
        case CurrentMagic:
            return [](const Characters& owner, float value) {
                return Clamp(value, 0.0f, owner.GetMagic());
            };
        case AttackSpeed:
            return
                [](const Characters&, float value) { return Clamp(value, FastestAttack, Largest); };
        case MagicDefense:
        case BreakOutDefenseFactor:
        case BloodStealDefenseFactor:
            return [](const Characters&, float value) { return Clamp01(value); };
        case Blood:
        case Magic:
        case AttackForce:
        case DartCount:
        case DartHitTimes:
        case DurationStay:
        case FallbackDistance:
        case PullDistance:
        case RepeatCount:
        case MulDamageFactor:
        case MagicCost:
            return [](const Characters&, float value) { return Clamp(value, 0.0f, Largest); };
        default:
            return [](const Characters&, float value) { return Clamp(value, -Largest, Largest); };
    }
}

/// In id order, which builds each maximum before the current value that it bounds.
template <int... Ids>
std::array<Character, sizeof...(Ids)> MakeSlots(Characters& owner,
                                                std::integer_sequence<int, Ids...>) {
    // The braces evaluate from left to right and the array is built directly in `_slots`, so a
    // filter that runs during construction can read the earlier slots through `owner`.
    return {Character(owner, CharacterType{Ids}, FilterOf(CharacterType{Ids}))...};
}

const std::shared_ptr<const CharactersData>& GetZeroRecord() {
    static const auto zeros = std::make_shared<const CharactersData>();
    return zeros;
}

} // namespace

Characters* Characters::Create(std::shared_ptr<const CharactersData> baseData) {
    return ObjectPool::Instance().Rent<Characters>(std::move(baseData));
}

// `_slots` is the last member, so the fields that a filter reads, such as `_minWalkRate`, are
// initialised before the slots are built.
Characters::Characters()
    : _slots(MakeSlots(*this, std::make_integer_sequence<int, Models::CharacterTypeCount>())) {}

void Characters::DoInit(std::shared_ptr<const CharactersData> baseData) {
    // Handlers go first, so that those of an earlier use hear nothing of the stores below.
    OnCharacterChanged.Clear();
    OnLevelChanged.Clear();
    OnExpChanged.Clear();
    OnDirtied.Clear();
    _evaluatorFilters.Clear();
    _dirtyTypes = 0;
    _minWalkRate = 0.0f;

    _baseData = baseData ? std::move(baseData) : std::shared_ptr(GetZeroRecord());
    _level = _baseData->Level;
    _exp = _baseData->Exp;
    // The order matters here too: the filter of a current value reads its maximum, which must hold
    // the new base by then. Otherwise a current blood of 80 would be bounded by whatever blood
    // held before.
    for (Character& slot : _slots) {
        slot.Clear();
        slot.Reset(_baseData->GetValue(slot.GetType()));
    }
    // Computed now rather than at the next `Evaluate`, because the base attack speed is read from
    // this slot below.
    EvaluateSlot(GetCharacterByType(CharacterType::AttackSpeed));

    // The set's own reads, which no reader of the fight makes.
    _baseWalkRate = GetCharacterByType(CharacterType::WalkRate).GetValue();
    _baseAttackSpeed = GetCharacterByType(CharacterType::AttackSpeed).GetValue();
}

void Characters::Destroy() {
    ObjectPool::Instance().Return(this);
}

// Only the slots are emptied here; handlers, evaluator filters and the base record stay until the
// next `DoInit` replaces them.
void Characters::DoDestroy() {
    for (Character& slot : _slots) {
        slot.Clear();
    }
}

namespace {

/// Notes a read of a section; one of a section that no code reads is none of the table's.
void NoteInSection(CharacterType type, std::string_view section, CharacterReader reader) {
    // The flag is tested first, so the name is parsed only while recording. `read` has no value
    // until the parse succeeds, and is not used before.
    if (CharacterReadSection read;
        CharacterReads::IsRecording() && CharacterReads::TryParseSection(section, read)) {
        CharacterReads::Note(type, read, reader);
    }
}

} // namespace

float Characters::GetValueByName(std::string_view name, CharacterType type,
                                 CharacterReader reader) const {
    CharacterReads::Note(type, CharacterReadSection::None, reader);
    return GetCharacterByType(type).GetValueByName(name);
}

void Characters::SetValueByName(std::string_view name, CharacterType type, float value) {
    GetCharacterByType(type).SetValueByName(name, value);
}

float Characters::GetDefaultNamedValue(CharacterType type) const {
    CharacterReads::Note(type, CharacterReadSection::None, CharacterReader::FirstGroup);
    return GetCharacterByType(type).GetDefaultNamedValue();
}

float Characters::GetValueBySection(std::string_view section, CharacterType type) const {
    NoteInSection(type, section, CharacterReader::Plain);
    return GetCharacterByType(type).GetValueBySection(section);
}

float Characters::GetValueBySection(std::string_view section, std::string_view name,
                                    CharacterType type, CharacterReader reader) const {
    NoteInSection(type, section, reader);
    return GetCharacterByType(type).GetValueBySection(section, name);
}

void Characters::SetValueBySection(std::string_view section, CharacterType type, float value) {
    GetCharacterByType(type).SetValueBySection(section, value);
}

void Characters::SetValueBySection(std::string_view section, std::string_view name,
                                   CharacterType type, float value) {
    GetCharacterByType(type).SetValueBySection(section, name, value);
}

// Takes the plain values as last stored, so effects still waiting for `Evaluate` are not in them.
// The slots are read directly, which notes no reads.
void Characters::CopyTo(CharactersData& data) const {
    data.Level = _level;
    data.Exp = _exp;
    for (const Character& slot : _slots) {
        data.SetValue(slot.GetType(), slot.GetValue());
    }
}

void Characters::CopyToBySection(std::string_view section, CharactersData& data) const {
    data.Level = _level;
    data.Exp = _exp;
    for (const Character& slot : _slots) {
        // Tests whether there is a value and not what it is, so a section's 0 is copied.
        if (const auto value = slot.TryGetValueBySection(section)) {
            data.SetValue(slot.GetType(), *value);
        }
    }
}

// A group of three names puts three handles in `effects`; a group that the table does not know
// adds nothing and reports nothing.
void Characters::AddEffect(std::string_view section, std::string_view name, CharacterType type,
                           float value, CharacterEffectStyle style, CharacterEffectList* effects) {
    if (!name.starts_with(CharacterNamesGroupPrefix)) {
        AddOneEffect(section, name, type, value, style, effects);
    } else if (const auto* group =
                   CharacterNamesGroupTable::Instance().TryGetCharacterNameGroup(name)) {
        for (const std::string& member : *group) {
            AddOneEffect(section, member, type, value, style, effects);
        }
    }
}

void Characters::AddEffect(const CharacterEffectData& data, CharacterEffectList* effects) {
    AddEffect(data.Section, data.Name, data.Type, data.Value, data.Style, effects);
}

Handle<CharacterEffect> Characters::AddEffect(CharacterType type, float value,
                                              CharacterEffectStyle style,
                                              CharacterEffectList* effects) {
    return AddOneEffect({}, {}, type, value, style, effects);
}

void Characters::AddEffects(std::span<const CharacterEffectData> data,
                            CharacterEffectList* effects) {
    for (const CharacterEffectData& effect : data) {
        AddEffect(effect, effects);
    }
}

Handle<CharacterEffect> Characters::AddOneEffect(std::string_view section, std::string_view name,
                                                 CharacterType type, float value,
                                                 CharacterEffectStyle style,
                                                 CharacterEffectList* effects) {
    // Checked for each effect, so if the set goes while a group is being added, the remaining
    // names add nothing.
    const Handle life(this);
    if (!life) {
        return nullptr;
    }
    const Handle effect(GetCharacterByType(type).AddEffect(section, name, type, value, style));
    if (effects) {
        effects->push_back(effect);
    }
    return effect;
}

void Characters::RemoveEffect(Handle<CharacterEffect> effect) {
    if (effect) {
        GetCharacterByType(effect->GetType()).RemoveEffect(*effect);
    }
}

void Characters::RemoveEffects(const CharacterEffectList& effects) {
    for (const Handle<CharacterEffect>& effect : effects) {
        RemoveEffect(effect);
    }
}

void Characters::SetLevel(int level) {
    const ActorLevelManager& levels = ActorLevelManager::Instance();
    level = levels.ClampLevel(level);
    if (level == _level) {
        return;
    }
    // Stored before the experience is raised, because `SetExp` calls back into this method. With a
    // threshold of 500 and 300 experience, `SetExp(500)` looks up the level for 500; if that is
    // this level, the inner call returns at once and the level is announced once, after the
    // experience.
    const int oldLevel = std::exchange(_level, level);
    if (const int threshold = levels.GetItem(level).ThresholdExp; _exp < threshold) {
        SetExp(threshold);
    }
    OnLevelChanged(*this, oldLevel, _level);
}

void Characters::SetExp(int exp) {
    exp = std::max(exp, 0);
    if (exp == _exp) {
        return;
    }
    const int oldExp = std::exchange(_exp, exp);
    // The new experience is already stored, so `SetLevel` compares that amount with the threshold.
    // On this path the level is announced before the experience.
    SetLevel(ActorLevelManager::Instance().GetItemByExp(exp).Level);
    OnExpChanged(*this, oldExp, _exp);
}

void Characters::NotifyChanged(CharacterType type, std::string_view section, std::string_view name,
                               float oldValue, float newValue) {
    // Taken before the event, since a handler may destroy the set; the rescaling below is then
    // skipped.
    const Handle life(this);
    OnCharacterChanged(*this, type, section, name, oldValue, newValue);

    // A change of any value of a maximum rescales the current value, a named or a section's too.
    if (life && (type == CharacterType::Blood || type == CharacterType::Magic)) {
        const CharacterType current = type == CharacterType::Blood ? CharacterType::CurrentBlood
                                                                   : CharacterType::CurrentMagic;
        // Keeps the share: blood going from 100 to 150 takes a current 40 to 60. A maximum of 0
        // has no share to keep, so the new maximum is stored instead. The current value is read
        // after the handlers ran, and its own store comes back here with a type that rescales
        // nothing further.
        SetValue(current, oldValue > 0.0f ? newValue / oldValue * GetValue(current) : newValue);
    }
}

} // namespace Wallkeep::AppCore
