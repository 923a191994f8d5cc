#pragma once

#include "launcher/networking/file_downloader.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// A panel for trying the resumable download by hand. It shows no progress.
class Test final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<Test>& fields);

    void OnClickStart();
    void OnClickStop() { _downloader.Stop(); }

protected:
    void DoStart() override;

private:
    Engine::Ref<Engine::InputField> _url;
    Engine::Ref<Engine::InputField> _path;
    FileDownloader _downloader;
};

} // namespace Wallkeep::GameMain
