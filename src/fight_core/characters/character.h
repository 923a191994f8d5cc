#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fight_core/characters/character_value_context.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

class Characters;

/// One characteristic of an attribute set: its default context, and one context for each section.
class Character {
public:
    /// Bounds every value that the characteristic stores, in any context.
    using ValueFilter = float (*)(const Characters& owner, float value);

    Character(Characters& characters, Models::CharacterType type, ValueFilter filter);
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    Models::CharacterType GetType() const { return _type; }

    float Filter(float value) const { return _filter(_characters, value); }
    void SetFilter(ValueFilter filter) { _filter = filter; }

    float GetValue() const { return _valueContext.GetValue(); }
    void SetValue(float value) { _valueContext.SetValue(value); }

    float GetValueByName(std::string_view name) const { return _valueContext.GetValueByName(name); }
    /// An empty name stores the plain value.
    void SetValueByName(std::string_view name, float value);
    float GetDefaultNamedValue() const { return _valueContext.GetDefaultNamedValue(); }

    /// The section's value for the name, or else its plain value. A missing section has none, and
    /// reads as 0: it does not fall back on the default context.
    std::optional<float> TryGetValueBySection(std::string_view section,
                                              std::string_view name = {}) const;
    float GetValueBySection(std::string_view section, std::string_view name = {}) const;
    /// A missing section is made with that value, silently.
    void SetValueBySection(std::string_view section, float value);
    void SetValueBySection(std::string_view section, std::string_view name, float value);
    /// A missing section falls back on the default context.
    float GetDefaultNamedValueBySection(std::string_view section) const;

    CharacterValueContext& GetValueContext() { return _valueContext; }
    const CharacterValueContext& GetValueContext() const { return _valueContext; }
    /// The sections' contexts, in order of first use.
    std::span<const std::unique_ptr<CharacterValueContext>> GetValueContexts() const {
        return _valueContexts;
    }

    CharacterEffect* AddEffect(std::string_view section, std::string_view name,
                               Models::CharacterType type, float value,
                               Models::CharacterEffectStyle style);
    void RemoveEffect(CharacterEffect& effect);

    /// Stores the plain value silently and drops the sections.
    void Reset(float value);
    /// Drops every value and effect.
    void Clear();

private:
    friend CharacterEffect;
    friend CharacterValueContext;

    void MarkDirty();
    /// The texts are copies, because a handler may destroy the context that holds the originals.
    void NotifyChanged(std::string section, std::string name, float oldValue, float newValue);

    CharacterValueContext* FindSection(std::string_view section) const;
    CharacterValueContext& AddSection(std::string_view section, float value);
    void ClearSections();

    Characters& _characters;
    ValueFilter _filter;
    Models::CharacterType _type;
    CharacterValueContext _valueContext;
    std::vector<std::unique_ptr<CharacterValueContext>> _valueContexts;
};

} // namespace Wallkeep::AppCore
