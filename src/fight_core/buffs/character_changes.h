#pragma once

#include <string_view>

#include "fight_core/characters/character_reads.h"
#include "fight_core/fwd.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

/// Makes a handler of `Characters::OnCharacterChanged` that passes on the changes of one
/// characteristic, as `handler(characters, oldValue, newValue)`: of any of its values, in any
/// section and for any group.
template <class Handler>
auto OnChangeOf(Models::CharacterType watched, Handler handler) {
    return [watched, handler](Characters& characters, Models::CharacterType type, std::string_view,
                              std::string_view, float oldValue, float newValue) {
        if (type == watched) {
            CharacterReads::Note(type, CharacterReadSection::None, CharacterReader::AnyChange);
            handler(characters, oldValue, newValue);
        }
    };
}

} // namespace Wallkeep::AppCore
