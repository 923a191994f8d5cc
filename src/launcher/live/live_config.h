#pragma once

#include <optional>
#include <string>

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::GameMain {

/// A text of the configuration. One that is absent stays apart from an empty one: it is written as
/// null.
using ConfigText = std::optional<std::string>;

/// Neither absent nor empty.
inline bool IsSet(const ConfigText& text) {
    return text && !text->empty();
}

/// Which package this is, and whom it asks for its client configuration.
struct LiveConfig {
    int PlatformId = 0;
    ConfigText ChannelId;
    /// The column of the tips' texts.
    int LanguageId = 0;
    /// The format of the version request: {0} platform id, {1} channel id, {2} operating system,
    /// {3} app version, {4} package version, {5} the app's unique id.
    ConfigText ServerUrl;

    static void DescribeFields(FieldTable<LiveConfig>& fields);
};

/// The settings of the analytics service.
struct TDConfig {
    ConfigText AppId;
    ConfigText ServerUrl;
    ConfigText CurrencyType;

    static void DescribeFields(FieldTable<TDConfig>& fields);
};

} // namespace Wallkeep::GameMain
