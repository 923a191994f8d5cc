#pragma once

#include "common/defines/define.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// A change to the parameters of card draws.
struct DrawParamModifierDefine : Define {
    /// The lowest applies first.
    int Priority = 0;
    int Level = 0;
    float Probability = 0.0f;

    static void DescribeFields(FieldTable<DrawParamModifierDefine>& fields);
};

} // namespace Wallkeep::AppCore
