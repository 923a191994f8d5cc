/*
 * Lists the fields of a command for serialization: its id and bytes.
 */
#include "common/messaging/command.h"

namespace Wallkeep::inline Common2 {

void Command::DescribeFields(FieldTable<Command>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, Id);
    WALLKEEP_FIELD(fields, Bytes);
}

} // namespace Wallkeep::inline Common2
