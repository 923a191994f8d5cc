#pragma once

#include <string>
#include <string_view>

#include "common/core/singleton.h"
#include "models/fwd.h"
#include "models/item_enums.h"
#include "models/tables/level_table.h"

namespace Wallkeep::Models {

/// What a pet of one quality level is worth, and how it is composed and shown.
struct QualityLevelItem {
    std::string Name;
    QualityType Type{};
    int TypeLevel = 0;
    /// The highest pet level at this quality.
    int MaxLevel = 0;

    float BaseAttackForce = 0.0f;
    float BaseAttackForceRare = 0.0f;
    float QualityBase = 0.0f;
    float QualityBaseRare = 0.0f;

    PetComposeMode ComposeMode{};
    int ComposeTypeLevel = 0;
    int DecomposeStuffLevel = 0;
    int StuffCount = 0;
    bool IsOneClickCompose = false;
    int ComposeCost = 0;
    int DecomposeCost = 0;

    std::string TextColor;
    std::string SpriteAtlas;
    std::string Icon;
    std::string BigIcon;

    static void DescribeFields(FieldTable<QualityLevelItem>& fields);
};

/// The table of the pets' quality levels.
class QualityLevelManager : public Singleton<QualityLevelManager>,
                            public LevelTable<QualityLevelItem> {
public:
    void Start(std::string_view fileName);

    /// Null for a level without a row.
    const QualityLevelItem* GetItem(int level) const { return FindRow(level); }
};

} // namespace Wallkeep::Models
