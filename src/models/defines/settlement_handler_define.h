#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "common/defines/value_param.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// A goal of a level: its entity class checks it, and meeting it earns these stars and missions.
struct SettlementHandlerDefine : Define {
    bool HasStar1 = false;
    bool HasStar2 = false;
    bool HasStar3 = false;
    std::string BoxMission1;
    std::string BoxMission2;
    std::string BoxMission3;
    std::string BoxMission4;
    std::vector<std::string> OtherMissions;
    std::vector<FloatParam> FloatParams;

    static void DescribeFields(FieldTable<SettlementHandlerDefine>& fields);
};

} // namespace Wallkeep::Models
