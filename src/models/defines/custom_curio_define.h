#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "models/fwd.h"
#include "models/item_enums.h"

namespace Wallkeep::Models {

/// A curio, over all its levels. The fight core derives the class that has a file.
struct CustomCurioDefine : Define {
    std::string SpriteAtlas;
    std::string Icon;
    int Order = 0;
    CurioQualityType QualityType{};
    /// The names of the level definitions, from level 0.
    std::vector<std::string> Levels;

    static constexpr int MinLevel = 0;
    /// -1 without levels.
    int GetMaxLevel() const { return static_cast<int>(Levels.size()) - 1; }

    static void DescribeFields(FieldTable<CustomCurioDefine>& fields);
};

/// An artifact that a curio level asks for.
struct CurioRequireItem {
    std::string Artifact;
    int Level = 0;

    static void DescribeFields(FieldTable<CurioRequireItem>& fields);
};

/// One level of a curio. The fight core derives the class that has a file.
struct CustomCurioLevelDefine : Define {
    std::string CollapsedDescription;
    std::string Curio;
    int Level = 0;
    std::vector<CurioRequireItem> RequireItems;

    static void DescribeFields(FieldTable<CustomCurioLevelDefine>& fields);
};

} // namespace Wallkeep::Models
