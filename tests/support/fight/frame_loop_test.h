#pragma once

#include "app_client/client_app.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "tests/support/app_client/inline_resource_loader.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {

/// An application with the fight's frame services running, and no battle. It is in simulator mode,
/// so each engine frame is one logic frame once the loop has been started.
class FrameLoopTest : public CommonTest {
public:
    /// Runs engine frames of 33 ms. What a logic frame throws reaches the test.
    void Step(int frames = 1);
    /// Runs one engine frame of any length.
    void StepEngine(float seconds);

    AppClient::IApp App;
    AppCore::LogicFrameManager& Frames = AppCore::LogicFrameManager::Instance();
    InlineResourceLoader& Resources = InlineResourceLoader::Install();

protected:
    /// The work batch gets one worker; `LogicWorkManager::Start` again for more.
    FrameLoopTest();
    ~FrameLoopTest() override;
};

/// Lets a benchmark own a fixture:
/// `Standalone<FightTest> fight;`. Only one fixture may live at a time.
template <class Fixture>
class Standalone final : public Fixture {
    void TestBody() override {}
};

} // namespace Wallkeep
