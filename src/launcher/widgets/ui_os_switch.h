#pragma once

#include <vector>

#include "launcher/common/client_operating_system.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// Shows objects on the chosen operating systems, and hides them on all others.
class UIOSSwitch final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<UIOSSwitch>& fields);

    void Refresh();

protected:
    void DoEnable() override { Refresh(); }
    void DoStart() override { Refresh(); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _targets;
    std::vector<ClientOperatingSystem> _systems;
};

} // namespace Wallkeep::GameMain
