/*
 * Resolves the levels that a map names, lists the map's fields for reading and writing, and
 * converts its usage flags. A map holds level names and not pointers; each getter asks the chapter
 * manager of its mode for the level. Those managers must therefore be loaded before a getter can
 * find anything.
 */
#include "models/maps/map.h"

#include <climits>

#include "base/record.h"
#include "models/chapters/abyss_challenge_chapter_manager.h"
#include "models/chapters/deadman_chapter_manager.h"
#include "models/chapters/roguelike_chapter_manager.h"

namespace Wallkeep::Models {

const RoguelikeLevel* Map::GetRoguelikeLevel() const {
    return RoguelikeChapterManager::Instance().GetLevelByName(RoguelikeLevelName);
}

const DeadmanLevel* Map::GetDeadmanLevel() const {
    return DeadmanChapterManager::Instance().GetLevelByName(DeadmanLevelName);
}

const AbyssChallengeLevel* Map::GetAbyssChallengeLevel() const {
    return AbyssChallengeChapterManager::Instance().GetLevelByName(AbyssChallengeLevelName);
}

// Does not switch to integer keys, unlike the fight results, so the names given here matter to
// content files. The three level names are registered, but the levels found through them are not.
void Map::DescribeFields(FieldTable<Map>& fields) {
    // `MapManager::Start` overwrites this with the map's key in the file, so a differing value
    // inside the entry has no effect there.
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Usage);
    WALLKEEP_FIELD(fields, Title);
    WALLKEEP_FIELD(fields, Description);
    WALLKEEP_FIELD(fields, Bgm);
    WALLKEEP_FIELD(fields, Controller);
    WALLKEEP_FIELD(fields, Enabled);
    WALLKEEP_FIELD(fields, Reused);
    WALLKEEP_FIELD(fields, MaxPlayerCount);
    WALLKEEP_FIELD(fields, GameType);
    WALLKEEP_FIELD(fields, GameMode);
    WALLKEEP_FIELD(fields, RoomScheme);
    WALLKEEP_FIELD(fields, SupplyRobotsInRoom);
    WALLKEEP_FIELD(fields, CostType);
    WALLKEEP_FIELD(fields, Cost);
    WALLKEEP_FIELD(fields, Threshold);
    WALLKEEP_FIELD(fields, IsOnlyOwnerCost);
    WALLKEEP_FIELD(fields, RoguelikeLevelName);
    WALLKEEP_FIELD(fields, DeadmanLevelName);
    WALLKEEP_FIELD(fields, AbyssChallengeLevelName);
    WALLKEEP_FIELD(fields, SelectorPrafabPath);
    WALLKEEP_FIELD(fields, IsSelectableMap);
    WALLKEEP_FIELD(fields, IsPortraitScreen);
    WALLKEEP_FIELD(fields, RecommendVipIcon);
    WALLKEEP_FIELD(fields, RecommendVipBigIcon);
    WALLKEEP_FIELD(fields, RecommendVipBigIconPS);
    WALLKEEP_FIELD(fields, RecommendVipIconSpriteAtlas);
    WALLKEEP_FIELD(fields, RecommendVipBigIconSpriteAtlas);
    WALLKEEP_FIELD(fields, RecommendVipDescription);
    WALLKEEP_FIELD(fields, IsAnyMatch);
    WALLKEEP_FIELD(fields, CheckBuffs);
    WALLKEEP_FIELD(fields, CheckBuffErrors);
    WALLKEEP_FIELD(fields, MatchType);
    WALLKEEP_FIELD(fields, Guide);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, IconSpriteAtlas);
}

} // namespace Wallkeep::Models

namespace Wallkeep {

void Codec<Models::MapUsage>::Read(const ValueReader& reader, Models::MapUsage& usage) {
    // The bounds span the whole of `int`, the enum's underlying type, so the range does not shut
    // out combined flags: `Direct` with `Match` is 3, which has no enumerator of its own. `usage`
    // is passed to `DescribeEnum` to select the enum's description, and is then overwritten.
    usage = static_cast<Models::MapUsage>(reader.ReadEnum(&DescribeEnum(usage), INT_MIN, INT_MAX));
}

void Codec<Models::MapUsage>::Write(ValueWriter& writer, Models::MapUsage usage) {
    // The key style of the writer decides the form: `Room` goes out as 4 with integer keys and as
    // its name otherwise.
    if (writer.UsesIntegerKeys()) {
        writer.WriteSigned(ToUnderlying(usage));
    } else {
        writer.WriteString(EnumName(usage));
    }
}

} // namespace Wallkeep
