#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "models/fwd.h"
#include "models/item_enums.h"

namespace Wallkeep::Models {

/// A stone at one quality level.
struct StoneQualityLevelItem {
    int QualityLevel = 0;
    std::string DisplayNameKey;
    std::string DescriptionKey;
    /// The name of the sticker definition that holds the stone's bonus.
    std::string Sticker;
    std::string ComposeScheme;
    int DecomposeExp = 0;
    std::string ObtainCharacter;
    float ObtainCharacterValue = 0.0f;
    std::string SpriteAtlas;
    std::string Icon;
    std::string QualitySpriteAtlas;
    std::string QualityIcon;

    std::string GetDisplayName() const;
    std::string GetDescription() const;

    static void DescribeFields(FieldTable<StoneQualityLevelItem>& fields);
};

/// A kind of stone that can be set into a pet slot.
struct StoneDefine : Define {
    std::string SpriteAtlas;
    std::string Icon;
    int Order = 0;
    int SlotIndex = 0;
    StoneRarity Rarity{};
    std::string ObtainCharacter;
    float ObtainCharacterValue = 0.0f;
    /// In ascending order of quality level.
    std::vector<StoneQualityLevelItem> QualityLevelItems;
    std::string Category1;
    std::string Category2;
    std::string Category3;
    std::string Jump;
    std::string VideoRes;

    // These two throw `ArgumentOutOfRangeException` for a stone without rows.
    int GetMinQualityLevel() const;
    int GetMaxQualityLevel() const;
    /// The first row of that level, or null.
    const StoneQualityLevelItem* GetQualityLevelItem(int qualityLevel) const;

    bool IsUniversal() const;

    const std::string& GetStoneCodexId() const { return Name; }
    std::string GetStoneCodexId(int qualityLevel) const;

    static void DescribeFields(FieldTable<StoneDefine>& fields);
};

} // namespace Wallkeep::Models
