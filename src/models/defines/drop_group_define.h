#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// Drops that a level hands out together.
struct DropGroupDefine : Define {
    std::string SpriteAtlas;
    std::string Icon;
    std::vector<std::string> Drops;
    std::string Scheme;

    static void DescribeFields(FieldTable<DropGroupDefine>& fields);
};

} // namespace Wallkeep::Models
