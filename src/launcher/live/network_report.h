#pragma once

#include "launcher/live/live_controller.h"

namespace Wallkeep::GameMain {

/// Posts an operation report whose first two remarks are the network operator and whether mobile
/// data is on.
void ReportWithNetwork(int reason, Remark remark3 = {});

} // namespace Wallkeep::GameMain
