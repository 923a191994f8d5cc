#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain {

/// Streams the answer to a range request into a partial file in the temporary cache folder, and
/// moves that to the target once it is whole. The partial file outlives a failed attempt.
class DownloadHandlerFile final : public Engine::DownloadHandler {
public:
    /// Raised when the answer announces its length.
    Event<DownloadHandlerFile&> OnDownloadStart;
    /// What a handler throws is logged, and the download goes on.
    Event<DownloadHandlerFile&> OnDownloadProgress;

    /// `source` identifies the file to be fetched: what was kept of any other is dropped. Throws
    /// `IOException` when the partial file cannot be opened.
    DownloadHandlerFile(std::string path, std::string_view source);

    /// The bytes kept from earlier attempts, and so the offset to ask for.
    std::uint64_t GetTempFileSize() const { return _tempFileSize; }
    /// The largest value until the answer has announced its length.
    std::uint64_t GetTotalSize() const;
    std::uint64_t GetDownloadedSize() const { return _tempFileSize + _curDownloadedSize; }
    float GetProgress() const;

    /// Closes the partial file, and drops the events' handlers.
    void Dispose();

    bool ReceiveHeaders(const Engine::WebRequest& request) override;
    bool ReceiveData(ByteSpan data) override;
    bool CompleteContent() override;

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void DropOtherSource(std::string_view source);
    void Open();
    bool AcceptRange(std::string_view contentRange);
    void DeletePartialFile();

    const std::string _path;
    const std::string _tempFilePath;
    std::unique_ptr<std::FILE, CloseFile> _fileStream;
    std::uint64_t _tempFileSize = 0;
    std::uint64_t _curDownloadedSize = 0;
    /// The length of this answer.
    std::optional<std::uint64_t> _toDownloadSize;
    /// The length of the whole file, where a partial answer names it.
    std::optional<std::uint64_t> _wholeSize;
};

} // namespace Wallkeep::GameMain
