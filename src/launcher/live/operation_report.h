#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "launcher/common/client_operating_system.h"
#include "launcher/live/live_config.h"

namespace Wallkeep::GameMain {

/// The document that `ILiveController::ReportOperation` posts.
struct ReportOperationRequest {
    int PlatformId = 0;
    ConfigText ChannelId;
    ClientOperatingSystem OS = ClientOperatingSystem::Undefined;
    ConfigText Version;
    ConfigText Device;
    int UserId = 0;
    int Reason = 0;
    /// Seconds since 1970.
    std::int64_t ClientTimestamp = 0;
    ConfigText Remark1;
    ConfigText Remark2;
    ConfigText Remark3;
    ConfigText Remark4;

    static void DescribeFields(FieldTable<ReportOperationRequest>& fields);
};

/// A report as the service stores it.
struct OperationLog {
    std::int64_t Id = 0;
    int PlatformId = 0;
    ConfigText ChannelId;
    ClientOperatingSystem OS = ClientOperatingSystem::Undefined;
    ConfigText Version;
    ConfigText Device;
    int UserId = 0;
    ConfigText IpAddress;
    DateTime ClientTime;
    DateTime Time;
    int Reason = 0;
    ConfigText Remark1;
    ConfigText Remark2;
    ConfigText Remark3;
    ConfigText Remark4;

    static void DescribeFields(FieldTable<OperationLog>& fields);
};

} // namespace Wallkeep::GameMain
