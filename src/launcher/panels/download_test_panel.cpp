#include "launcher/panels/download_test_panel.h"

#include "platform/engine/folders.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

void Test::DescribeFields(FieldTable<Test>& fields) {
    WALLKEEP_FIELD(fields, _url);
    WALLKEEP_FIELD(fields, _path);
}

void Test::OnClickStart() {
    _downloader.Start(_url->Content, _path->Content);
}

void Test::DoStart() {
    _url->Content = "http://127.0.0.1/AssetBundles/0/1.0.14/StandaloneWindows/base2";
    _path->Content = Engine::GetFolders().PersistentData + "/base";
}

} // namespace Wallkeep::GameMain
