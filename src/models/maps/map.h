#pragma once

#include <string>
#include <vector>

#include "base/codec.h"
#include "base/enums.h"
#include "models/currency_type.h"
#include "models/fwd.h"
#include "models/game_type.h"

namespace Wallkeep::Models {

/// Where a map may be offered.
enum class MapUsage {
    Direct = 1,
    Match = 2,
    Room = 4,
    All = 7,
};
WALLKEEP_FLAGS(MapUsage, Direct, Match, Room, All);

enum class GameMode {
    Undefined = -1,
    Room = 2,
};
WALLKEEP_ENUM(GameMode, Undefined, Room);

enum class FightMatchType {
    Undefined = 0,
    Fake = 1,
    Generic = 2,
};
WALLKEEP_ENUM(FightMatchType, Undefined, Fake, Generic);

/// Marks `Map` in the type registry.
struct MapAttribute {};

/// What a fight is started with. The fight reads the mode and the level; the rest is the lobby's.
struct Map {
    std::string Name;
    MapUsage Usage{};
    /// Plain text, like the description: neither is translated.
    std::string Title;
    std::string Description;
    std::string Bgm;
    std::string Controller;
    bool Enabled = false;
    bool Reused = false;
    int MaxPlayerCount = 0;
    Models::GameType GameType{};
    Models::GameMode GameMode{};
    std::string RoomScheme;
    bool SupplyRobotsInRoom = false;

    CurrencyType CostType{};
    int Cost = 0;
    int Threshold = 0;
    bool IsOnlyOwnerCost = false;

    std::string RoguelikeLevelName;
    std::string DeadmanLevelName;
    std::string AbyssChallengeLevelName;

    std::string SelectorPrafabPath;
    bool IsSelectableMap = false;
    bool IsPortraitScreen = false;
    std::string RecommendVipIcon;
    std::string RecommendVipBigIcon;
    std::string RecommendVipBigIconPS;
    std::string RecommendVipIconSpriteAtlas;
    std::string RecommendVipBigIconSpriteAtlas;
    std::string RecommendVipDescription;
    bool IsAnyMatch = false;
    std::vector<std::string> CheckBuffs;
    std::vector<int> CheckBuffErrors;
    FightMatchType MatchType{};
    std::string Guide;
    std::string Icon;
    std::string IconSpriteAtlas;

    // The level that the map names for each mode, or null; looked up on every call.
    const RoguelikeLevel* GetRoguelikeLevel() const;
    const DeadmanLevel* GetDeadmanLevel() const;
    const AbyssChallengeLevel* GetAbyssChallengeLevel() const;

    static void DescribeFields(FieldTable<Map>& fields);
};

} // namespace Wallkeep::Models

/// JSON spells the flags by name, and messages as a number.
template <>
struct Wallkeep::Codec<Wallkeep::Models::MapUsage> {
    static void Read(const ValueReader& reader, Models::MapUsage& usage);
    static void Write(ValueWriter& writer, Models::MapUsage usage);
};
