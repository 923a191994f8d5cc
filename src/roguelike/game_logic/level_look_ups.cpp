/*
 * Ties levels to the chapter managers of their modes. `Describe` goes from a level to a text by
 * trying one level type after another until one matches. The `Require` functions go from a map to
 * its level through the map's field for the mode, and share `RequireIn` for the look-up and its
 * error. Nothing is stored here; the managers are asked on each call.
 */
#include "roguelike/game_logic/level_look_ups.h"

#include <string_view>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "models/chapters/abyss_challenge_chapter_manager.h"
#include "models/chapters/deadman_chapter_manager.h"
#include "models/chapters/roguelike_chapter_manager.h"
#include "models/maps/map.h"
#include "models/maps/map_manager.h"

namespace Wallkeep::DuruderuzOdov::LevelLookUps {
namespace {

// An empty text means that the level is of another type, which tells `Describe` to try the next
// one. Only the type is checked, so the manager need not hold this level.
template <class Level, class Manager>
std::string DescribeIn(const Models::IGameLevelConfig& level, const Manager& levels) {
    return dynamic_cast<const Level*>(&level)
               ? Format("{0}: {1}", levels.GetLevelFileName(), level.Name)
               : std::string();
}

// `field` serves only the message. An empty name is looked up like any other, so it throws unless
// a level bears it.
template <class Level, class Manager>
const Level& RequireIn(const Models::Map& map, const Manager& levels, std::string_view field,
                       const std::string& name) {
    if (const Level* level = levels.GetLevelByName(name)) {
        return *level;
    }
    throw InvalidDataException(Format("{0}: {1}.{2}: no level of {3} is named '{4}'{5}",
                                      Models::MapManager::Instance().GetFileName(), map.Name, field,
                                      levels.GetLevelFileName(), name,
                                      OfferNearest(name, levels.GetLevelNames())));
}

} // namespace

std::string Describe(const Models::IGameLevelConfig& level) {
    std::string described =
        DescribeIn<Models::RoguelikeLevel>(level, Models::RoguelikeChapterManager::Instance());
    if (described.empty()) {
        described =
            DescribeIn<Models::DeadmanLevel>(level, Models::DeadmanChapterManager::Instance());
    }
    if (described.empty()) {
        described = DescribeIn<Models::AbyssChallengeLevel>(
            level, Models::AbyssChallengeChapterManager::Instance());
    }
    // A level of none of these types still gets a text, such as "level Orchard", only without a
    // file.
    return described.empty() ? "level " + level.Name : described;
}

const Models::RoguelikeLevel& RequireRoguelikeLevel(const Models::Map& map) {
    return RequireIn<Models::RoguelikeLevel>(map, Models::RoguelikeChapterManager::Instance(),
                                             "RoguelikeLevelName", map.RoguelikeLevelName);
}

const Models::DeadmanLevel& RequireDeadmanLevel(const Models::Map& map) {
    return RequireIn<Models::DeadmanLevel>(map, Models::DeadmanChapterManager::Instance(),
                                           "DeadmanLevelName", map.DeadmanLevelName);
}

const Models::AbyssChallengeLevel& RequireAbyssChallengeLevel(const Models::Map& map) {
    return RequireIn<Models::AbyssChallengeLevel>(
        map, Models::AbyssChallengeChapterManager::Instance(), "AbyssChallengeLevelName",
        map.AbyssChallengeLevelName);
}

} // namespace Wallkeep::DuruderuzOdov::LevelLookUps
