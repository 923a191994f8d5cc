#pragma once

#include <limits>
#include <string>
#include <vector>

#include "common/defines/define.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// The bounds of a time in seconds that a define gives, for `FieldInfo::Within`. There is none
/// below, since 0 or less keeps the meaning its field gives it (at once, or no timer). The top is
/// about the most that a timer's 64-bit milliseconds hold, 285 million years, so that 9999999 for
/// "for ever" is a time that no run reaches. A time that attributes and effects scale past that
/// stops at the end of the milliseconds (`SecondsToMilliseconds`).
inline constexpr double ShortestDefineSeconds = -std::numeric_limits<double>::infinity();
inline constexpr double LongestDefineSeconds = 9e15;

/// The base of the defines that make fight entities: how such an entity looks.
struct GameDefine : Define {
    /// The resource name of the template under the root object; empty for none.
    std::string EntityTemplate;
    /// The dotted class names of the components to put on the root object.
    std::vector<std::string> EntityComponents;
    /// How long the root object and the template stay out of the pool after the entity's end.
    float DelayFreeSeconds = 0.0f;
    /// The template stands beside the root object and frees itself, after `AutoFreeWaitSeconds`.
    bool UseAutoFreeResource = false;
    float AutoFreeWaitSeconds = 0.0f;
    /// Euler angles in degrees.
    Vector3 TemplateRotation;
    Vector3 TemplateScale = Vector3::One;
    bool CreateTemplateInSimulator = false;

    static void DescribeFields(FieldTable<GameDefine>& fields);
};

} // namespace Wallkeep::AppCore
