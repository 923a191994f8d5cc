/*
 * Tells robots from players by a single process-wide threshold.
 */
#include "common/text/user_id_helper.h"

#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

namespace {

struct UserIdSettings {
    int MinRobotId = 0;
};

} // namespace

int UserIdHelper::GetMinRobotId() {
    return ProcessWide<UserIdSettings>::Get().MinRobotId;
}

void UserIdHelper::SetMinRobotId(int userId) {
    ProcessWide<UserIdSettings>::Get().MinRobotId = userId;
}

bool UserIdHelper::IsRobot(int userId) {
    return userId >= GetMinRobotId();
}

bool UserIdHelper::IsReal(int userId) {
    // With a threshold of 50000, ids 10000 to 49999 are real and 50000 is a robot, while 9999 is
    // neither.
    return userId >= MinRealId && !IsRobot(userId);
}

} // namespace Wallkeep::inline Common2
