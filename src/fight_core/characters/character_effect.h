#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/pools/handle.h"
#include "common/pools/poolable_object.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

class Character;

/// One modifier of a characteristic. Its attribute set owns it.
class CharacterEffect final : public IPoolableObject {
public:
    static CharacterEffect* Create(Character& character, std::string_view section,
                                   std::string_view name, Models::CharacterType type, float value,
                                   Models::CharacterEffectStyle style);
    void DoInit(Character& character, std::string_view section, std::string_view name,
                Models::CharacterType type, float value, Models::CharacterEffectStyle style);
    void Destroy();

    const Character& GetCharacter() const { return *_character; }
    const std::string& GetSection() const { return _section; }
    const std::string& GetName() const { return _name; }
    Models::CharacterType GetType() const { return _type; }
    Models::CharacterEffectStyle GetStyle() const { return _style; }

    float GetValue() const { return _value; }
    /// Shows in the characteristic after the set's next `Evaluate`.
    void SetValue(float value);

private:
    Character* _character = nullptr;
    std::string _section;
    std::string _name;
    Models::CharacterType _type{};
    float _value = 0.0f;
    Models::CharacterEffectStyle _style{};
};

/// The effects that one caller added. An entry reads as null once it is removed or its set is gone.
using CharacterEffectList = std::vector<Handle<CharacterEffect>>;

} // namespace Wallkeep::AppCore
