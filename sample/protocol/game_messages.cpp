/*
 * Describes the fields of the entry messages and registers the sample's message types under their
 * ids. Each message a client sends has an even id, and its answer has the next one: 2000 is
 * answered by 2001, and 2010 by 2011.
 */
#include "sample/protocol/game_messages.h"

#include "base/type_registry.h"
#include "common/serialization/net_message_attribute.h"

namespace Wallkeep::Sample {

void EnterGameMsg::DescribeFields(FieldTable<EnterGameMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, UserId);
}

void GameEnteredMsg::DescribeFields(FieldTable<GameEnteredMsg>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, ServerMilliseconds);
}

void RegisterGameMessages() {
    using namespace Models;
    TypeModule& types = TypeRegistry::Instance().AddModule("Sample.Msgs");
    types.Add<EnterGameMsg>("Sample.Msgs.EnterGameMsg").With(NetMessageAttribute(2000));
    types.Add<GameEnteredMsg>("Sample.Msgs.GameEnteredMsg").With(NetMessageAttribute(2001));

    // Each instance of the two templates is a type of its own, so each mode needs its own pair of
    // names and ids. A mode added here also needs a Settle overload and a place in the game
    // server's list of reports.
    types.Add<ReportFightMsg<ZiRidFightResultReportData>>("Sample.Msgs.ReportStandardMsg")
        .With(NetMessageAttribute(2010));
    types.Add<FightSettledMsg<ZiRidFightResultData>>("Sample.Msgs.StandardSettledMsg")
        .With(NetMessageAttribute(2011));
    types.Add<ReportFightMsg<DeadmanFightResultReportData>>("Sample.Msgs.ReportDeadmanMsg")
        .With(NetMessageAttribute(2012));
    types.Add<FightSettledMsg<DeadmanFightResultData>>("Sample.Msgs.DeadmanSettledMsg")
        .With(NetMessageAttribute(2013));
    types.Add<ReportFightMsg<AbyssChallengeFightResultReportData>>("Sample.Msgs.ReportChallengeMsg")
        .With(NetMessageAttribute(2014));
    types.Add<FightSettledMsg<AbyssChallengeFightResultData>>("Sample.Msgs.ChallengeSettledMsg")
        .With(NetMessageAttribute(2015));
}

} // namespace Wallkeep::Sample
