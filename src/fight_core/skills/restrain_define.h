#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/defines/define.h"

namespace Wallkeep::AppCore {

/// How well a kind of attack counters each kind of defence.
struct RestrainDefine : Define {
    /// By an actor define's `RestrainDefenseFactorName`.
    std::map<std::string, float, std::less<>> DefenseFactors;

    /// 1 for an empty name and for an unlisted one.
    float GetDefenseFactor(std::string_view name) const;

    static void DescribeFields(FieldTable<RestrainDefine>& fields);
};

} // namespace Wallkeep::AppCore
