/*
 * Registers `Define` and the frame synchronisation messages in one module, and gives the messages
 * the ids 1000 to 1004. Names and ids are written out here, so renaming a C++ type does not change
 * what it is registered as. `FrameSyncPackage` gets no id of its own, being an element of the
 * lists in two messages.
 */
#include "common/register_types.h"

#include "base/type_registry.h"
#include "common/defines/define.h"
#include "common/serialization/frame_sync_messages.h"
#include "common/serialization/net_message_attribute.h"

namespace Wallkeep::inline Common2 {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("Common2");
    types.Add<Define>("Common2.Define");
    types.Add<AddFrameSyncCommandMsg>("Models.Msgs.AddFrameSyncCommandMsg")
        .With(NetMessageAttribute(1000));
    types.Add<RestoreFrameSyncPackagesMsg>("Models.Msgs.RestoreFrameSyncPackagesMsg")
        .With(NetMessageAttribute(1001));
    types
        .Add<NotifyRestoreFrameSyncPackagesCompletedMsg>(
            "Models.Msgs.NotifyRestoreFrameSyncPackagesCompletedMsg")
        .With(NetMessageAttribute(1002));
    types.Add<NotifyCurrentFrameSyncPackagesMsg>("Models.Msgs.NotifyCurrentFrameSyncPackagesMsg")
        .With(NetMessageAttribute(1003));
    types.Add<LogicFrameFightRestoreSyncDataMsg>("Models.Msgs.LogicFrameFightRestoreSyncDataMsg")
        .With(NetMessageAttribute(1004));
}

} // namespace Wallkeep::inline Common2
