/*
 * Switches a list of objects by whether the system that `LiveController` reports is among the
 * configured ones.
 */
#include "launcher/widgets/ui_os_switch.h"

#include <algorithm>

#include "launcher/live/live_controller.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

void UIOSSwitch::DescribeFields(FieldTable<UIOSSwitch>& fields) {
    fields.Add("m_Targets", &UIOSSwitch::_targets);
    fields.Add("m_Systems", &UIOSSwitch::_systems);
}

void UIOSSwitch::Refresh() {
    // Duplicates in the list do no harm, and an empty list hides every target.
    const bool shows =
        std::ranges::count(_systems, LiveController::Instance().GetOperatingSystem()) != 0;
    for (const auto& target : _targets) {
        target->SetActive(shows);
    }
}

} // namespace Wallkeep::GameMain
