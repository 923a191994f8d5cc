#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "easy_asset/fwd.h"
#include "launcher/networking/file_download_speend_cal.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// Shows the share, size and speed of a bundle download or preload, and hides in between.
class AssetBundleLoadingProgressBar final : public Engine::Component {
public:
    /// Gives the text of a key.
    using TextSource = std::function<std::string(std::string_view key)>;

    static void DescribeFields(FieldTable<AssetBundleLoadingProgressBar>& fields);

    /// Follows the resource loader until `UnInit`. Comes before the first progress of a run, which
    /// needs the text source.
    void Init(TextSource getLanguage);
    void UnInit();

    // Each follows the operation until it ends.
    void StartDownload(EasyAsset::ResourceDownloaderOperation& operation);
    void StartPreload(EasyAsset::PreLoadBundlesOperation& operation);

    void Show();
    void Hide();

protected:
    void DoDestroy() override;

private:
    static constexpr int SpeedWindowSeconds = 2;

    struct Run {
        Subscription Progress;
        Subscription End;
    };

    void ShowProgress(int totalCount, int doneCount, std::int64_t totalBytes,
                      std::int64_t doneBytes);
    void ShowFraction(float fraction);
    void ClearForManifest();
    void EndRun(EasyAsset::AsyncOperation& operation, bool isSucceed);

    Engine::Ref<Engine::Text> _downloadSpeed;
    Engine::Ref<Engine::Text> _downloadedPercentText;
    Engine::Ref<Engine::Text> _downloadedFileSizeText;
    Engine::Ref<Engine::Slider> _downloadedProgressBar;

    TextSource _getLanguage;
    double _lastRecordNetworkSpeedTime = -1.0;
    FileDownloadSpeendCal _speendCal{SpeedWindowSeconds};
    std::vector<Subscription> _loaderEvents;
    /// The next run may begin before the bar has heard the end of the last.
    std::map<const EasyAsset::AsyncOperation*, Run> _runs;
};

} // namespace Wallkeep::GameMain
