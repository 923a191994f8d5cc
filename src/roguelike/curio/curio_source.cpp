/*
 * Turns a player's curio records into names of level defines, once, when a source is constructed.
 * Both sources share `GetOwnedLevels` and differ only in the set of curios to leave out. That set
 * is compared with the curio's own name before its level is looked up, so an excluded curio is not
 * reported for a missing level.
 */
#include "roguelike/curio/curio_source.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/curio_define.h"
#include "models/player/player.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

std::shared_ptr<const AppCore::CurioLevelDefine> FindLevel(std::string_view curio, int level) {
    const auto define = DefineManager::Instance().GetDefine<AppCore::CurioDefine>(curio);
    if (!define) {
        return nullptr;
    }
    // Levels count from 0, and this check has to come before the subscript below, which has none
    // of its own. With three entries, levels 0 to 2 pass, while 3 is logged and dropped.
    if (level < AppCore::CurioDefine::MinLevel || level > define->GetMaxLevel()) {
        SayContentErrorOnce(
            define->Levels.empty()
                ? "The curio `{0}` has no level {1}: CurioDefines.json: {0}.Levels is empty."
                : "The curio `{0}` has no level {1}: CurioDefines.json: {0}.Levels holds 0 to {2}.",
            ShownName{curio}, level, define->GetMaxLevel());
        return nullptr;
    }
    auto levelDefine = define->GetLevelDefine(level);
    const std::string& name = define->Levels[static_cast<std::size_t>(level)];
    // The result is null either way; only the message is withheld when the content check has
    // already given it.
    if (!levelDefine &&
        !ContentReferences::Instance().WasReported(name, typeid(AppCore::CurioLevelDefine))) {
        SayContentErrorOnce(
            "The curio `{0}` has no level {1}: CurioDefines.json: "
            "{0}.Levels[{1}] is `{2}`, which CurioLevelDefines.json lacks.",
            ShownName{curio}, level, ShownName{name});
    }
    return levelDefine;
}

std::vector<std::string> GetOwnedLevels(const IPlayer& player,
                                        const std::set<std::string>& excludedCurios) {
    std::vector<std::string> names;
    for (const auto& record : player.GetCurioRecords().GetValues()) {
        const std::string curio = record->GetDefineName().value_or("");
        if (excludedCurios.contains(curio)) {
            continue;
        }
        const auto level = FindLevel(curio, record->GetLevel());
        // Two records that lead to the same level define give one name, at the place of the first.
        if (level && std::ranges::find(names, level->Name) == names.end()) {
            names.push_back(level->Name);
        }
    }
    return names;
}

std::set<std::string> GetSchemeItems(std::string_view scheme) {
    std::set<std::string> items;
    if (!scheme.empty()) {
        // The number that comes with each item is ignored: being listed is enough to be excluded.
        AppCore::FightCoreHelper::ForeachItemsProbability(
            scheme, [&](std::string_view name, int) { items.emplace(name); });
    }
    return items;
}

} // namespace

ZiRidCurioSource::ZiRidCurioSource(const IPlayer& player) : _names(GetOwnedLevels(player, {})) {}

DeadmanCurioSource::DeadmanCurioSource(const IPlayer& player, std::string_view excludeCurioLottery)
    : _names(GetOwnedLevels(player, GetSchemeItems(excludeCurioLottery))) {}

} // namespace Wallkeep::DuruderuzOdov
