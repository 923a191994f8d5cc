/*
 * Registers the fields that a level file may set and translates the level's two texts on request.
 * The setting groups that the level derives from register nothing themselves, so their fields are
 * listed here beside its own. `AbsoluteIndex` and the links are left out because loading fills
 * them.
 */
#include "models/chapters/deadman_level.h"

#include <limits>

#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::Models {

std::string DeadmanLevel::GetTitle() const {
    return Translator::Instance().Translate(TitleKey);
}

std::string DeadmanLevel::GetDescription() const {
    return Translator::Instance().Translate(DescriptionKey);
}

void DeadmanLevel::DescribeFields(FieldTable<DeadmanLevel>& fields) {
    WALLKEEP_FIELD(fields, Name);
    // The file calls this `Title`, but the value is a translation key, so the names are given by
    // hand.
    fields.Add("Title", &DeadmanLevel::TitleKey);
    fields.Add("Description", &DeadmanLevel::DescriptionKey);
    // Loading turns this name into `Chapter`; if it is unknown, `MapName` is not resolved either.
    WALLKEEP_FIELD(fields, ChapterName);
    WALLKEEP_FIELD(fields, MapName);
    // Inclusive: `GetLevelByDamage` still gives this level when the damage equals the threshold.
    WALLKEEP_FIELD(fields, PassLevelDamage);
    WALLKEEP_FIELD(fields, PassLevelMission);
    WALLKEEP_FIELD(fields, SceneName);
    WALLKEEP_FIELD(fields, Bgm);
    WALLKEEP_FIELD(fields, PlotActor);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Bgp);
    WALLKEEP_FIELD(fields, CityWallBuffs);
    WALLKEEP_FIELD(fields, Formation);
    // Every row of the spawn grid has a cell for each column.
    WALLKEEP_FIELD(fields, Columns).Within(0, 1000);
    WALLKEEP_FIELD(fields, ColumnWidth);
    WALLKEEP_FIELD(fields, Spacing);
    WALLKEEP_FIELD(fields, SkillCardLottery);
    WALLKEEP_FIELD(fields, ExcludeSkillCardLottery);
    // A count of draws, and so of levels: the run's level never goes below 0.
    WALLKEEP_FIELD(fields, DrawSkillCardCount).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, ExcludeCurioLottery);
    WALLKEEP_FIELD(fields, DerivativeLotteryProbability);
    WALLKEEP_FIELD(fields, EventLotteryProbability);
    WALLKEEP_FIELD(fields, EventLottery);
    WALLKEEP_FIELD(fields, Awards);
}

} // namespace Wallkeep::Models
