#include "launcher/live/operation_report.h"

#include "base/record.h"

namespace Wallkeep::GameMain {

namespace {

template <class Report>
void DescribeSender(FieldTable<Report>& fields) {
    WALLKEEP_FIELD(fields, PlatformId);
    WALLKEEP_FIELD(fields, ChannelId);
    WALLKEEP_FIELD(fields, OS);
    WALLKEEP_FIELD(fields, Version);
    WALLKEEP_FIELD(fields, Device);
    WALLKEEP_FIELD(fields, UserId);
}

template <class Report>
void DescribeRemarks(FieldTable<Report>& fields) {
    WALLKEEP_FIELD(fields, Remark1);
    WALLKEEP_FIELD(fields, Remark2);
    WALLKEEP_FIELD(fields, Remark3);
    WALLKEEP_FIELD(fields, Remark4);
}

} // namespace

void ReportOperationRequest::DescribeFields(FieldTable<ReportOperationRequest>& fields) {
    DescribeSender(fields);
    WALLKEEP_FIELD(fields, Reason);
    WALLKEEP_FIELD(fields, ClientTimestamp);
    DescribeRemarks(fields);
}

void OperationLog::DescribeFields(FieldTable<OperationLog>& fields) {
    WALLKEEP_FIELD(fields, Id);
    DescribeSender(fields);
    WALLKEEP_FIELD(fields, IpAddress);
    WALLKEEP_FIELD(fields, ClientTime);
    WALLKEEP_FIELD(fields, Time);
    WALLKEEP_FIELD(fields, Reason);
    DescribeRemarks(fields);
}

} // namespace Wallkeep::GameMain
