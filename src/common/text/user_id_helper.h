#pragma once

namespace Wallkeep::inline Common2 {

/// Players' ids run from `MinRealId` up to the first robot's.
namespace UserIdHelper {

inline constexpr int MinRealId = 10000;

/// 0, which makes everyone a robot, until the application sets it at start-up.
int GetMinRobotId();
void SetMinRobotId(int userId);

bool IsRobot(int userId);
bool IsReal(int userId);

} // namespace UserIdHelper

} // namespace Wallkeep::inline Common2
