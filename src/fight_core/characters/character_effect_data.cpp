/*
 * Ties the effect record to its content fields and reads and writes it through that field table,
 * with a range check added for one kind when it is read.
 */
#include "fight_core/characters/character_effect_data.h"

#include <string>

#include "base/record.h"
#include "base/value_io.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {

void CharacterEffectData::DescribeFields(FieldTable<CharacterEffectData>& fields) {
    WALLKEEP_FIELD(fields, Section);
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, Value);
    WALLKEEP_FIELD(fields, Style);
}

} // namespace Wallkeep::AppCore

namespace Wallkeep {

void Codec<AppCore::CharacterEffectData>::Read(const ValueReader& reader,
                                               AppCore::CharacterEffectData& effect) {
    RecordOf<AppCore::CharacterEffectData>().Read(reader, &effect);
    // The bound holds for DartCount alone; values of other kinds pass as the field table read
    // them.
    if (effect.Type != Models::CharacterType::DartCount) {
        return;
    }
    constexpr auto Most = static_cast<float>(AppCore::MostDartsPerVolley);
    // An effect may also take darts away, so the range runs both ways from 0. An empty text means
    // that the value is inside.
    if (const std::string outside = DescribeOutside(effect.Value, -Most, Most); !outside.empty()) {
        reader.Fail("Value: a DartCount effect of " + outside);
    }
}

void Codec<AppCore::CharacterEffectData>::Write(ValueWriter& writer,
                                                const AppCore::CharacterEffectData& effect) {
    // Writing checks no range, so a value out of bounds is refused only when it is read back.
    RecordOf<AppCore::CharacterEffectData>().Write(writer, &effect);
}

} // namespace Wallkeep
