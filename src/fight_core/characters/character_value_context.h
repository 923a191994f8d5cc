#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/character_type.h"

namespace Wallkeep::AppCore {

class Character;
class CharacterEffect;

using EffectSpan = std::span<CharacterEffect* const>;

/// The values and effects of one characteristic in one section: a plain value, which counts the
/// unnamed effects, and a value for each effect name, which counts that name's effects as well.
///
/// A store announces itself last, because a handler may destroy the set and this context with it.
class CharacterValueContext {
public:
    /// The effects of one name. The list stays when it becomes empty.
    struct NamedEffects {
        std::string Name;
        std::vector<CharacterEffect*> Effects;
    };
    struct NamedValue {
        std::string Name;
        float Value = 0.0f;
    };

    CharacterValueContext(Character& character, std::string_view section, float value);

    /// Empty for the default context.
    const std::string& GetSection() const { return _section; }

    float GetValue() const { return _value; }
    /// A reset that changes the value drops the named values and announces nothing.
    void SetValue(float value, bool isReset = false);

    /// The plain value when the name has none of its own.
    float GetValueByName(std::string_view name) const;
    /// The first store under a name is always announced, as a change from 0.
    void SetValueByName(std::string_view name, float value);
    /// The value of the name stored first, or else the plain value.
    float GetDefaultNamedValue() const;
    /// In order of first store.
    std::span<const NamedValue> GetValues() const { return _namedValues; }

    EffectSpan GetEffects() const { return _effects; }
    EffectSpan GetEffectsByName(std::string_view name) const;
    /// In order of first use.
    std::span<const NamedEffects> GetNamedEffects() const { return _namedEffects; }

    CharacterEffect* AddEffect(std::string_view name, Models::CharacterType type, float value,
                               Models::CharacterEffectStyle style);
    /// An effect of another context is left alone.
    void RemoveEffect(CharacterEffect& effect);

    /// Zeroes the value, past the filter, and gives every effect back to the pool.
    void Clear();

private:
    std::vector<CharacterEffect*>& GetOrAddEffects(std::string_view name);

    float _value;
    Character& _character;
    // A characteristic has a handful of names at most, so these are searched in order.
    std::vector<NamedValue> _namedValues;
    std::vector<CharacterEffect*> _effects;
    std::vector<NamedEffects> _namedEffects;
    std::string _section;
};

} // namespace Wallkeep::AppCore
