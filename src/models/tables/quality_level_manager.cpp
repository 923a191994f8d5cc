#include "models/tables/quality_level_manager.h"

#include <cstddef>
#include <span>
#include <utility>

#include "base/format.h"
#include "base/record.h"
#include "base/text.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::Models {

namespace {

/// A row is its level by its place, and its name only labels it: a second row of one name is a
/// slip, such as a row copied and not renamed, which shifts every level after it. A row of no
/// name is no repeat.
void RefuseRepeatedRowNames(std::span<const QualityLevelItem> rows, std::string_view fileName) {
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (rows[index].Name.empty()) {
            continue;
        }
        for (std::size_t first = 0; first < index; ++first) {
            if (rows[first].Name == rows[index].Name) {
                ThrowListedTwice(Format("{0}: ", fileName), index, "Name", "quality level", first,
                                 ShownName{rows[index].Name}.ToString());
            }
        }
    }
}

} // namespace

void QualityLevelManager::Start(std::string_view fileName) {
    auto rows =
        ConfigManager::Instance().GetRequired<std::vector<QualityLevelItem>>(fileName, true);
    RefuseRepeatedRowNames(*rows, fileName);
    SetRows(fileName, std::move(rows));
}

void QualityLevelItem::DescribeFields(FieldTable<QualityLevelItem>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, TypeLevel);
    WALLKEEP_FIELD(fields, MaxLevel);
    WALLKEEP_FIELD(fields, BaseAttackForce);
    WALLKEEP_FIELD(fields, BaseAttackForceRare);
    WALLKEEP_FIELD(fields, QualityBase);
    WALLKEEP_FIELD(fields, QualityBaseRare);
    WALLKEEP_FIELD(fields, ComposeMode);
    WALLKEEP_FIELD(fields, ComposeTypeLevel);
    WALLKEEP_FIELD(fields, DecomposeStuffLevel);
    WALLKEEP_FIELD(fields, StuffCount);
    WALLKEEP_FIELD(fields, IsOneClickCompose);
    WALLKEEP_FIELD(fields, ComposeCost);
    WALLKEEP_FIELD(fields, DecomposeCost);
    WALLKEEP_FIELD(fields, TextColor);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, BigIcon);
}

} // namespace Wallkeep::Models
