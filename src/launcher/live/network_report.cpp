#include "launcher/live/network_report.h"

#include "base/format.h"
#include "launcher/platforms/system_info.h"

namespace Wallkeep::GameMain {

void ReportWithNetwork(int reason, Remark remark3) {
    const ISystemInfo& device = SystemInfo::Instance();
    std::string networkOperator = device.GetNetworkOperatorName();
    LiveController::Instance().ReportOperation(reason, std::move(networkOperator),
                                               Format("{0}", device.IsMobileDataEnabled()),
                                               std::move(remark3));
}

} // namespace Wallkeep::GameMain
