#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/defines/define.h"
#include "common/defines/value_param.h"
#include "models/fwd.h"
#include "models/item_enums.h"

namespace Wallkeep::Models {

/// A skill card, over all its levels.
struct SkillCardDefine : Define {
    std::string QualitySpriteAtlas;
    std::string QualityIcon;
    std::string QualityBgIcon;
    std::string BagBgIcon;
    SkillCardType Type{};
    bool IsDefaultOwned = false;
    bool IsBase = false;
    bool IsDouble = false;
    SkillCardQualityType QualityType{};
    std::string BaseSkillCard;
    std::string FrontSkillCard;
    int MaxQuantity = 0;
    std::string Skill;
    /// The names of the level definitions, from level 0.
    std::vector<std::string> Levels;
    std::string Mission;
    float WeightFactor = 0.0f;
    float APoolWeightFactor = 0.0f;
    std::vector<std::string> Briefs;
    std::string UnlockMission;
    std::string UnlockDescriptionKey;

    // Looked up by name on every call; null when unknown.
    std::shared_ptr<const SkillCardDefine> GetBaseSkillCardDefine() const;
    std::shared_ptr<const SkillCardDefine> GetFrontSkillCardDefine() const;

    std::string GetUnlockDescription() const;

    static constexpr int MinLevel = 0;
    /// -1 without levels.
    int GetMaxLevel() const { return static_cast<int>(Levels.size()) - 1; }

    static void DescribeFields(FieldTable<SkillCardDefine>& fields);
};

/// One level of a skill card. The fight core derives the class that has a file.
struct CustomSkillCardLevelDefine : Define {
    std::string SkillCard;
    int Level = 0;
    bool IsOverlayable = false;
    /// "Levels" and "ExtraLevels" count levels that the card grants, and are never below 0.
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;

    std::shared_ptr<const SkillCardDefine> GetSkillCardDefine() const;

    const std::vector<FloatParam>& GetFloatParams() const { return FloatParams; }
    /// Throws `InvalidDataException` for a count of levels below 0.
    void SetFloatParams(std::vector<FloatParam> params);

    static void DescribeFields(FieldTable<CustomSkillCardLevelDefine>& fields);
};

} // namespace Wallkeep::Models
