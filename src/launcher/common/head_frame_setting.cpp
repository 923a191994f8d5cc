/*
 * Enters the three optional strings of HeadFrameSetting in its field table, one line per member.
 */
#include "launcher/common/head_frame_setting.h"

namespace Wallkeep::GameMain {

void HeadFrameSetting::DescribeFields(FieldTable<HeadFrameSetting>& fields) {
    WALLKEEP_FIELD(fields, HeadFrame);
    WALLKEEP_FIELD(fields, HeadDisguise);
    WALLKEEP_FIELD(fields, HeadTitle);
}

} // namespace Wallkeep::GameMain
