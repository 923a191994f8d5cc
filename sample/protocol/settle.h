#pragma once

#include "models/fight/fight_results.h"

// How the sample's servers settle a run: they believe the report, and grant no awards.
namespace Wallkeep::Sample {

Models::ZiRidFightResultData Settle(const Models::ZiRidFightResultReportData& report);
Models::DeadmanFightResultData Settle(const Models::DeadmanFightResultReportData& report);
Models::AbyssChallengeFightResultData Settle(
    const Models::AbyssChallengeFightResultReportData& report);

} // namespace Wallkeep::Sample
