#include "fight_core/characters/character_effect_data.h"

#include "base/format.h"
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
    if (effect.Type != Models::CharacterType::DartCount) {
        return;
    }
    constexpr int Most = AppCore::MostDartsPerVolley;
    if (effect.Value < -Most) {
        reader.Fail(Format("Value: a DartCount effect of {0} is less than the smallest, {1}",
                           effect.Value, -Most));
    }
    if (!(effect.Value <= Most)) {
        reader.Fail(Format("Value: a DartCount effect of {0} is more than the largest, {1}",
                           effect.Value, Most));
    }
}

void Codec<AppCore::CharacterEffectData>::Write(ValueWriter& writer,
                                                const AppCore::CharacterEffectData& effect) {
    RecordOf<AppCore::CharacterEffectData>().Write(writer, &effect);
}

} // namespace Wallkeep
