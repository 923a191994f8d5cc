#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "common/timers/timer.h"
#include "platform/engine/component.h"

namespace Wallkeep::AppClient {

/// Gives its object back to the scene-object pool a fixed logic time after it was allocated.
class AutoFreeResource final : public Engine::Component {
public:
    using OnFree = Event<AutoFreeResource&>;

    static void DescribeFields(FieldTable<AutoFreeResource>& fields);

    /// Starts the wait, or starts it again. A wait below one millisecond starts nothing.
    void Init(std::string_view assetName);
    /// Returns the object, after `DelayFreeSeconds` unless `noDelay`. Only while the wait runs.
    void Free(bool noDelay);
    /// Ends the wait and leaves the object where it is.
    void Destroy();

    const std::string& GetAssetName() const { return _name; }

    float WaitSeconds = 1.0f;
    float DelayFreeSeconds = 0.0f;
    /// For the application's `IAutoFreeResourceManager`.
    bool FreeOnFightStop = true;

    /// Raised after each return by the timer or by `Free`.
    OnFree onFree;

protected:
    void DoCreate() override;
    void DoDestroy() override;

private:
    void Tick();

    OwnedTimer _timer;
    std::string _name;
};

} // namespace Wallkeep::AppClient
