#pragma once

#include "base/enums.h"
#include "common/sync/notifying_item.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// Stands for any enumeration of 32 bits.
enum class IntEnum { A, B };
WALLKEEP_ENUM(IntEnum, A, B);

/// The forms of our templates that the host always holds for the application module, whether or not
/// it uses them itself; the source file lists them. A module compiles any other form for itself, as
/// it does the standard library's.
class GameMainRefTypes final : public Engine::Component {
public:
    /// Stands for any record.
    struct A {
        static void DescribeFields(FieldTable<A>&) {}
    };

    /// Stands for any item of a synchronised collection.
    struct SyncObject : NotifyingItem {};

protected:
    /// Publishes the component on the `PubSubSystem`.
    void DoStart() override;
};

} // namespace Wallkeep::GameMain
