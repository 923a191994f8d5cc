/*
 * Registers the fields of a level goal after those of `Define`: three star flags, four separate
 * box missions, a list of further missions and the numeric parameters.
 */
#include "models/defines/settlement_handler_define.h"

#include "base/record.h"

namespace Wallkeep::Models {

void SettlementHandlerDefine::DescribeFields(FieldTable<SettlementHandlerDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, HasStar1);
    WALLKEEP_FIELD(fields, HasStar2);
    WALLKEEP_FIELD(fields, HasStar3);
    WALLKEEP_FIELD(fields, BoxMission1);
    WALLKEEP_FIELD(fields, BoxMission2);
    WALLKEEP_FIELD(fields, BoxMission3);
    WALLKEEP_FIELD(fields, BoxMission4);
    WALLKEEP_FIELD(fields, OtherMissions);
    WALLKEEP_FIELD(fields, FloatParams);
}

} // namespace Wallkeep::Models
