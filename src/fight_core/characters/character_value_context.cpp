/*
 * Stores the plain and named values of one characteristic in one section, with the lists of
 * effects that evaluation reads. A stored value passes the character's filter first, and a change
 * outside a reset is announced through the character once it is in place. Adding or removing an
 * effect only marks the character dirty and leaves the values as they are. Effects come from
 * `CharacterEffect::Create` and end in `Destroy`, on removal or when the context is cleared.
 */
#include "fight_core/characters/character_value_context.h"

#include <algorithm>
#include <utility>

#include "fight_core/characters/character.h"
#include "fight_core/characters/character_effect.h"

namespace Wallkeep::AppCore {

namespace {

void DestroyAll(std::vector<CharacterEffect*>& effects) {
    for (CharacterEffect* effect : effects) {
        effect->Destroy();
    }
    effects.clear();
}

} // namespace

// Filters through the parameter, because `_value` is declared before `_character` and so is
// initialised first.
CharacterValueContext::CharacterValueContext(Character& character, std::string_view section,
                                             float value)
    : _value(character.Filter(value)), _character(character), _section(section) {}

void CharacterValueContext::SetValue(float value, bool isReset) {
    value = _character.Filter(value);
    // Compared after the filter, so a store that is bounded back to the present value is silent,
    // and a reset to it keeps the named values.
    if (value == _value) {
        return;
    }
    const float oldValue = std::exchange(_value, value);
    if (isReset) {
        _namedValues.clear();
    } else {
        _character.NotifyChanged(_section, {}, oldValue, value);
    }
}

float CharacterValueContext::GetValueByName(std::string_view name) const {
    const auto named = std::ranges::find(_namedValues, name, &NamedValue::Name);
    return name.empty() || named == _namedValues.end() ? _value : named->Value;
}

void CharacterValueContext::SetValueByName(std::string_view name, float value) {
    value = _character.Filter(value);
    float oldValue = 0.0f;
    const auto named = std::ranges::find(_namedValues, name, &NamedValue::Name);
    if (named == _namedValues.end()) {
        _namedValues.push_back({std::string(name), value});
    } else if (named->Value == value) {
        return;
    } else {
        oldValue = std::exchange(named->Value, value);
    }
    // The copy keeps the name readable through the call, even if `name` views text that a handler
    // drops.
    _character.NotifyChanged(_section, std::string(name), oldValue, value);
}

float CharacterValueContext::GetDefaultNamedValue() const {
    return _namedValues.empty() ? _value : _namedValues.front().Value;
}

EffectSpan CharacterValueContext::GetEffectsByName(std::string_view name) const {
    const auto named = std::ranges::find(_namedEffects, name, &NamedEffects::Name);
    return named == _namedEffects.end() ? EffectSpan() : named->Effects;
}

CharacterEffect* CharacterValueContext::AddEffect(std::string_view name, Models::CharacterType type,
                                                  float value, Models::CharacterEffectStyle style) {
    CharacterEffect* effect =
        CharacterEffect::Create(_character, _section, name, type, value, style);
    GetOrAddEffects(name).push_back(effect);
    _character.MarkDirty();
    return effect;
}

void CharacterValueContext::RemoveEffect(CharacterEffect& effect) {
    const bool isOurs = &effect.GetCharacter() == &_character && effect.GetSection() == _section;
    // Unlisted before it is destroyed, so that the list keeps no pointer to a pooled effect.
    if (isOurs && std::erase(GetOrAddEffects(effect.GetName()), &effect) != 0) {
        _character.MarkDirty();
        effect.Destroy();
    }
}

void CharacterValueContext::Clear() {
    _value = 0.0f;
    _namedValues.clear();
    DestroyAll(_effects);
    for (NamedEffects& named : _namedEffects) {
        DestroyAll(named.Effects);
    }
    _namedEffects.clear();
}

// The reference holds only until another name is added or the context is cleared, since growing
// `_namedEffects` may move its lists.
std::vector<CharacterEffect*>& CharacterValueContext::GetOrAddEffects(std::string_view name) {
    if (name.empty()) {
        return _effects;
    }
    const auto named = std::ranges::find(_namedEffects, name, &NamedEffects::Name);
    if (named != _namedEffects.end()) {
        return named->Effects;
    }
    return _namedEffects.emplace_back(NamedEffects{std::string(name)}).Effects;
}

} // namespace Wallkeep::AppCore
