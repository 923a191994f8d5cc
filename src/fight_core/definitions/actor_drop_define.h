#pragma once

#include <string>

#include "common/defines/define.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// What picking up a drop does; its entity class chooses which field counts.
struct ActorDropDefine : Define {
    int Amount = 0;
    std::string Buff;
    /// The name of a drop group or of a treasure box's scheme.
    std::string Scheme;

    static void DescribeFields(FieldTable<ActorDropDefine>& fields);
};

} // namespace Wallkeep::AppCore
