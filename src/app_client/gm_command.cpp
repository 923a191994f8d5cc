/*
 * Describes four fields of a debug command and leaves out its executor, a function set at run
 * time.
 */
#include "app_client/gm_command.h"

#include "base/record.h"

namespace Wallkeep::AppClient {

void GMCommand::DescribeFields(FieldTable<GMCommand>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Description);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, Script);
}

} // namespace Wallkeep::AppClient
