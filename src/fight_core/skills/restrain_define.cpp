/*
 * Looks up the factor listed for a defence name, with 1 as the neutral answer.
 */
#include "fight_core/skills/restrain_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

float RestrainDefine::GetDefenseFactor(std::string_view name) const {
    const auto entry = DefenseFactors.find(name);
    // An empty name gives 1 even if the table has an entry for it.
    return name.empty() || entry == DefenseFactors.end() ? 1.0f : entry->second;
}

void RestrainDefine::DescribeFields(FieldTable<RestrainDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, DefenseFactors);
}

} // namespace Wallkeep::AppCore
