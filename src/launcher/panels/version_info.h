#pragma once

#include "base/task.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// The label that names the package and its version: "P3-hw: v1.2.3".
class VersionInfo final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<VersionInfo>& fields);

    /// Leaves the label empty until the live controller has started.
    void RefreshVer();

protected:
    void DoStart() override { RefreshSoon().Forget(); }
    void DoEnable() override;
    void DoDisable() override { _answers.Reset(); }

private:
    Task<> RefreshSoon();

    Engine::Ref<Engine::Text> _text;
    Subscription _answers;
};

} // namespace Wallkeep::GameMain
