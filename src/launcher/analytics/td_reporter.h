#pragma once

/// Turns each step message of the start-up into a "start_game" event, timed from the step before.
/// The first step also starts the analytics SDK. What the SDK throws reaches the publisher.
namespace Wallkeep::GameMain::TDReporter {

void Init();
void Uninit();

} // namespace Wallkeep::GameMain::TDReporter
