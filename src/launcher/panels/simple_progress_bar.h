#pragma once

#include <string>

#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

class SimpleProgressBar final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<SimpleProgressBar>& fields);

    /// `progress` runs from 0 to 1.
    void Refresh(float progress, std::string progressText);
    /// Shows the bar empty.
    void Show();
    void Hide();

private:
    Engine::Ref<Engine::Text> _progress;
    Engine::Ref<Engine::Slider> _downloadedProgressBar;
};

} // namespace Wallkeep::GameMain
