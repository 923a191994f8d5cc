#include "launcher/live/live_config.h"

#include "base/record.h"

namespace Wallkeep::GameMain {

void LiveConfig::DescribeFields(FieldTable<LiveConfig>& fields) {
    WALLKEEP_FIELD(fields, PlatformId);
    WALLKEEP_FIELD(fields, ChannelId);
    WALLKEEP_FIELD(fields, LanguageId);
    WALLKEEP_FIELD(fields, ServerUrl);
}

void TDConfig::DescribeFields(FieldTable<TDConfig>& fields) {
    WALLKEEP_FIELD(fields, AppId);
    WALLKEEP_FIELD(fields, ServerUrl);
    WALLKEEP_FIELD(fields, CurrencyType);
}

} // namespace Wallkeep::GameMain
