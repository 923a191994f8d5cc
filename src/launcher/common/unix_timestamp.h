#pragma once

#include <cstdint>
#include <memory>

#include "base/date_time.h"
#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain::Common {

class IUnixTimestamp {
public:
    virtual ~IUnixTimestamp() = default;

    /// Whole seconds since 1970.
    virtual std::int64_t Now() const = 0;
};

/// The device's own clock.
class DefaultUnixTimestamp final : public IUnixTimestamp {
public:
    static DateTime Epoch();
    /// Converts no time zone, and gives 0 for a time before 1970.
    static std::int64_t FromDateTime(DateTime dateTime);

    std::int64_t Now() const override;
};

/// The launcher's clock, which the application module may replace by the server's.
class UnixTimestamp : public LazySingleton<UnixTimestamp> {
public:
    std::int64_t Now() const;

    std::shared_ptr<IUnixTimestamp> unixTimestamp = std::make_shared<DefaultUnixTimestamp>();
};

} // namespace Wallkeep::GameMain::Common
