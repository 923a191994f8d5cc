#include "launcher/panels/simple_progress_bar.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

void SimpleProgressBar::DescribeFields(FieldTable<SimpleProgressBar>& fields) {
    WALLKEEP_FIELD(fields, _progress);
    WALLKEEP_FIELD(fields, _downloadedProgressBar);
}

void SimpleProgressBar::Refresh(float progress, std::string progressText) {
    _progress->Content = std::move(progressText);
    _downloadedProgressBar->SetValue(progress);
}

void SimpleProgressBar::Show() {
    Refresh(0.0f, "");
    GetSceneObject().SetActive(true);
}

void SimpleProgressBar::Hide() {
    GetSceneObject().SetActive(false);
}

} // namespace Wallkeep::GameMain
