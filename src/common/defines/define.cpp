/*
 * Lists a define's fields for a `FieldTable`, translates its two texts at each read, and orders
 * defines by name.
 */
#include "common/defines/define.h"

#include "base/record.h"
#include "common/text/collation.h"
#include "common/text/translator.h"

namespace Wallkeep::inline Common2 {

std::string Define::GetDisplayName() const {
    return Translator::Instance().Translate(_displayName);
}

std::string Define::GetDescription() const {
    return Translator::Instance().Translate(_description);
}

void Define::DescribeFields(FieldTable<Define>& fields) {
    WALLKEEP_FIELD(fields, Name);
    // Reading gives the translation, while writing takes the key, so a value that was read must
    // not be written back.
    fields.Property<&Define::GetDisplayName, &Define::SetDisplayName>("DisplayName");
    fields.Property<&Define::GetDescription, &Define::SetDescription>("Description");
    WALLKEEP_FIELD(fields, EntityType);
    WALLKEEP_FIELD(fields, IsVisible);
}

int DefineComparer::Compare(const Define& x, const Define& y) {
    return CompareByCulture(x.Name, y.Name);
}

} // namespace Wallkeep::inline Common2
