#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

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
