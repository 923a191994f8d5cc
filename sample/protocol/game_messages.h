#pragma once

#include <cstdint>

#include "base/record.h"
#include "models/fight/fight_data.h"
#include "models/fight/fight_results.h"

// What the sample's client and game server say to each other.
namespace Wallkeep::Sample {

/// The client's first message.
struct EnterGameMsg {
    int UserId = 0;

    static void DescribeFields(FieldTable<EnterGameMsg>& fields);
};

struct GameEnteredMsg {
    /// Since 1970.
    std::int64_t ServerMilliseconds = 0;

    static void DescribeFields(FieldTable<GameEnteredMsg>& fields);
};

/// There is one message class for each mode's report record.
template <class ReportData>
struct ReportFightMsg {
    ReportData Report;
    Models::FightData FightData;

    static void DescribeFields(FieldTable<ReportFightMsg>& fields) {
        fields.UseIntegerKeys();
        fields.Add("Report", &ReportFightMsg::Report);
        fields.Add("FightData", &ReportFightMsg::FightData);
    }
};

/// The answer to a report, with the mode's result record.
template <class ResultData>
struct FightSettledMsg {
    ResultData Result;

    static void DescribeFields(FieldTable<FightSettledMsg>& fields) {
        fields.UseIntegerKeys();
        fields.Add("Result", &FightSettledMsg::Result);
    }
};

/// Gives the messages their ids. It comes before `NetMessageManager::Start`, on both sides.
void RegisterGameMessages();

} // namespace Wallkeep::Sample
