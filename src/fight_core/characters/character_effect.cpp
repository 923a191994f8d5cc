/*
 * Takes effects from the shared object pool and gives them back to it. An effect only holds its
 * value and where it belongs: a change marks the owning set dirty, and the characteristic is
 * worked out again later.
 */
#include "fight_core/characters/character_effect.h"

#include "common/pools/object_pool.h"
#include "fight_core/characters/character.h"

namespace Wallkeep::AppCore {

using Models::CharacterEffectStyle;
using Models::CharacterType;

CharacterEffect* CharacterEffect::Create(Character& character, std::string_view section,
                                         std::string_view name, CharacterType type, float value,
                                         CharacterEffectStyle style) {
    return ObjectPool::Instance().Rent<CharacterEffect>(character, section, name, type, value,
                                                        style);
}

void CharacterEffect::DoInit(Character& character, std::string_view section, std::string_view name,
                             CharacterType type, float value, CharacterEffectStyle style) {
    // A pooled object may have served before, so every field is set here and nothing of its last
    // use remains.
    _character = &character;
    _section = section;
    _name = name;
    _type = type;
    _value = value;
    _style = style;
}

void CharacterEffect::Destroy() {
    ObjectPool::Instance().Return(this);
}

void CharacterEffect::SetValue(float value) {
    // Storing an equal value leaves the set clean and costs no new evaluation.
    if (value != _value) {
        _value = value;
        _character->MarkDirty();
    }
}

} // namespace Wallkeep::AppCore
