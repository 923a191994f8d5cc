#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "models/fwd.h"
#include "models/tables/awards.h"

namespace Wallkeep::Models {

// What each mode reports to the server and gets back. The order of the fields is the wire format.

/// The report of a standard run.
struct ZiRidFightResultReportData {
    std::int64_t FightId = 0;
    std::string LevelName;
    float ProfitExtraMultiplier = 0.0f;
    bool LevelPassed = false;
    std::int64_t GameDurationMs = 0;
    bool HasStar1 = false;
    bool HasStar2 = false;
    bool HasStar3 = false;
    std::vector<std::string> Missions;
    /// None unless the report of chosen cards is switched on.
    std::optional<std::set<std::string>> ChosenSkillCards;
    bool IsEscape = false;
    std::set<std::string> ActicvedCurioes;
    int KillCount = 0;
    /// The highest level that each card reached.
    std::map<std::string, int> SkillCardsLevel;
    std::vector<std::string> KillMonsters;
    std::vector<std::string> DropGroups;

    static void DescribeFields(FieldTable<ZiRidFightResultReportData>& fields);
};

struct DeadmanFightResultReportData {
    std::int64_t FightId = 0;
    std::string LevelName;
    bool IsEscape = false;
    int KillCount = 0;
    std::optional<std::set<std::string>> ChosenSkillCards;
    std::map<std::string, int> SkillCardsLevel;
    std::set<std::string> ActicvedCurioes;
    std::uint64_t TotalDamage = 0;
    std::int64_t GameDurationMs = 0;
    float ProfitExtraMultiplier = 0.0f;

    static void DescribeFields(FieldTable<DeadmanFightResultReportData>& fields);
};

struct AbyssChallengeFightResultReportData {
    std::int64_t FightId = 0;
    std::string BeginLevelName;
    /// None when the run passed no level.
    std::optional<std::string> LastPassedLevelName;
    bool IsEscape = false;
    std::int64_t GameDurationMs = 0;
    std::optional<std::set<std::string>> ChosenSkillCards;
    std::vector<std::string> Missions;
    std::set<std::string> ActicvedCurioes;
    std::vector<std::string> MonsterBuffs;

    static void DescribeFields(FieldTable<AbyssChallengeFightResultReportData>& fields);
};

/// The server's settlement of a standard run.
struct ZiRidFightResultData {
    std::int64_t FightId = 0;
    std::string LevelName;
    std::vector<DynAward> AwardsResult;
    bool Survived = false;
    int KillCount = 0;
    bool HasStar1 = false;
    bool HasStar2 = false;
    bool HasStar3 = false;
    bool IsEscape = false;
    std::int64_t Duration = 0;
    int PassedWaveCount = 0;

    static void DescribeFields(FieldTable<ZiRidFightResultData>& fields);
};

struct DeadmanFightResultData {
    std::int64_t FightId = 0;
    std::string LevelName;
    std::vector<DynAward> AwardsResult;
    int KillCount = 0;
    std::uint64_t TotalDamage = 0;
    bool IsEscape = false;

    static void DescribeFields(FieldTable<DeadmanFightResultData>& fields);
};

struct AbyssChallengeFightResultData {
    std::int64_t FightId = 0;
    std::string BeginLevelName;
    std::optional<std::string> LastPassedLevelName;
    bool IsEscape = false;
    std::vector<DynAward> AwardsResult;

    static void DescribeFields(FieldTable<AbyssChallengeFightResultData>& fields);
};

} // namespace Wallkeep::Models
