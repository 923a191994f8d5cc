#include "fight_core/definitions/monster_spawner.h"

#include <limits>

#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::AppCore {

std::string MonsterSpawner::GetHint() const {
    return Translator::Instance().Translate(HintKey);
}

void MonsterSpawner::DescribeFields(FieldTable<MonsterSpawner>& fields) {
    // 0 reads as 1; below it a monster's blood, attack or defence would turn negative.
    WALLKEEP_FIELD(fields, BloodMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, AttackForceMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, BaseDefenseMultiple).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, StartTime);
    WALLKEEP_FIELD(fields, StopTime);
    // 0 makes one batch; a negative interval would make the same, and means nothing.
    WALLKEEP_FIELD(fields, Interval).Within(0, std::numeric_limits<float>::max());
    // Each one is an entry that waits to be placed.
    WALLKEEP_FIELD(fields, CountPerBatch).Within(0, 1000);
    // A monster's score is experience: below 0 a kill would take it away.
    WALLKEEP_FIELD(fields, ScoreFactor).Within(0, std::numeric_limits<float>::max());
    WALLKEEP_FIELD(fields, CrowedType);
    WALLKEEP_FIELD(fields, Category);
    WALLKEEP_FIELD(fields, FixedIntensity);
    WALLKEEP_FIELD(fields, Growth);
    WALLKEEP_FIELD(fields, Actor);
    WALLKEEP_FIELD(fields, EnableFallDownAnim);
    WALLKEEP_FIELD(fields, Formation);
    WALLKEEP_FIELD(fields, FormationOffsetX);
    WALLKEEP_FIELD(fields, FormationOffsetY);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, DropActorSpawner);
    WALLKEEP_FIELD(fields, HintTemplate);
    fields.Add("Hint", &MonsterSpawner::HintKey);
    WALLKEEP_FIELD(fields, HintSoundEffect);
    WALLKEEP_FIELD(fields, FieldOfViewSize);
}

void SpawnerConfig::DescribeFields(FieldTable<SpawnerConfig>& fields) {
    WALLKEEP_FIELD(fields, StartAddBuffTime);
    WALLKEEP_FIELD(fields, StopAddBuffTime);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, Spawners);
}

void DeadmanSpawnerConfig::DescribeFields(FieldTable<DeadmanSpawnerConfig>& fields) {
    WALLKEEP_FIELD(fields, Deaths);
    // 0 makes monsters without blood; below it their blood would be negative.
    WALLKEEP_FIELD(fields, BloodMultiple).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, Weight);
    WALLKEEP_FIELD(fields, Actor);
    WALLKEEP_FIELD(fields, EnableFallDownAnim);
}

void DeadmanSpawner::DescribeFields(FieldTable<DeadmanSpawner>& fields) {
    WALLKEEP_FIELD(fields, Spawners);
}

} // namespace Wallkeep::AppCore
