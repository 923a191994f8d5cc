/*
 * Keeps one characteristic's values by section and name, and hands each read, write and effect to
 * the context it concerns. An empty section means the default context in the effect calls, while
 * the section value calls search only the list of sections. A missing section is made by a write
 * or an effect, never by a read. Changes go up to the owning set under this characteristic's type,
 * and handlers that hear of them may destroy objects that are still in use here.
 */
#include "fight_core/characters/character.h"

#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {

Character::Character(Characters& characters, Models::CharacterType type, ValueFilter filter)
    : _characters(characters), _filter(filter), _type(type), _valueContext(*this, {}, 0.0f) {}

void Character::SetValueByName(std::string_view name, float value) {
    if (name.empty()) {
        SetValue(value);
    } else {
        _valueContext.SetValueByName(name, value);
    }
}

std::optional<float> Character::TryGetValueBySection(std::string_view section,
                                                     std::string_view name) const {
    const CharacterValueContext* context = FindSection(section);
    // Empty when the section is missing, so a caller can tell that from a section whose value is
    // 0.
    return context ? std::optional(context->GetValueByName(name)) : std::nullopt;
}

float Character::GetValueBySection(std::string_view section, std::string_view name) const {
    return TryGetValueBySection(section, name).value_or(0.0f);
}

void Character::SetValueBySection(std::string_view section, float value) {
    if (CharacterValueContext* context = FindSection(section)) {
        context->SetValue(value);
    } else {
        AddSection(section, value);
    }
}

void Character::SetValueBySection(std::string_view section, std::string_view name, float value) {
    if (CharacterValueContext* context = FindSection(section)) {
        context->SetValueByName(name, value);
        return;
    }
    // Handlers hear of the value before its section exists, and may make that section themselves.
    const Handle life(&_characters);
    // The new context stays out of the list while its handlers run, so a handler that looks for
    // the section does not find it.
    auto context = std::make_unique<CharacterValueContext>(*this, section, 0.0f);
    context->SetValueByName(name, value);
    // Once the set is gone no member may be touched, so `life` is tested first. If a handler made
    // the section itself, that one stays, and the context made here is dropped together with its
    // value.
    if (life && !FindSection(section)) {
        _valueContexts.push_back(std::move(context));
    }
}

float Character::GetDefaultNamedValueBySection(std::string_view section) const {
    const CharacterValueContext* context = FindSection(section);
    return (context ? *context : _valueContext).GetDefaultNamedValue();
}

CharacterEffect* Character::AddEffect(std::string_view section, std::string_view name,
                                      Models::CharacterType type, float value,
                                      Models::CharacterEffectStyle style) {
    // An effect needs a context to live in, so a missing section is made with a plain value of 0.
    CharacterValueContext* context = section.empty() ? &_valueContext : FindSection(section);
    return (context ? *context : AddSection(section, 0.0f)).AddEffect(name, type, value, style);
}

void Character::RemoveEffect(CharacterEffect& effect) {
    const std::string& section = effect.GetSection();
    if (CharacterValueContext* context = section.empty() ? &_valueContext : FindSection(section)) {
        context->RemoveEffect(effect);
    }
}

void Character::Reset(float value) {
    _valueContext.SetValue(value, true);
    ClearSections();
}

void Character::Clear() {
    _valueContext.Clear();
    ClearSections();
}

void Character::MarkDirty() {
    _characters.MarkDirty(_type);
}

void Character::NotifyChanged(std::string section, std::string name, float oldValue,
                              float newValue) {
    _characters.NotifyChanged(_type, section, name, oldValue, newValue);
}

CharacterValueContext* Character::FindSection(std::string_view section) const {
    for (const auto& context : _valueContexts) {
        if (context->GetSection() == section) {
            return context.get();
        }
    }
    return nullptr;
}

CharacterValueContext& Character::AddSection(std::string_view section, float value) {
    // Contexts are held by pointer, so the reference stays good when the list grows, and until the
    // sections are cleared.
    return *_valueContexts.emplace_back(
        std::make_unique<CharacterValueContext>(*this, section, value));
}

void Character::ClearSections() {
    for (const auto& context : _valueContexts) {
        context->Clear();
    }
    _valueContexts.clear();
}

} // namespace Wallkeep::AppCore
