#include "launcher/networking/download_handler_file.h"

#include <filesystem>
#include <limits>

#include "base/exception.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "common/crypto/hash.h"
#include "platform/engine/folders.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain {

namespace {

namespace fs = std::filesystem;

constexpr int StatusWhole = 200;
constexpr int StatusPartial = 206;
constexpr int StatusBadRange = 416;

/// The target appears whole or not at all, even when it lies on another file system.
void MoveFile(const fs::path& from, const fs::path& to) {
    if (to.has_parent_path()) {
        fs::create_directories(to.parent_path());
    }
    std::error_code failure;
    fs::rename(from, to, failure);
    if (failure) {
        const fs::path draft = to.string() + ".moving";
        fs::copy_file(from, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, to);
        fs::remove(from);
    }
}

} // namespace

DownloadHandlerFile::DownloadHandlerFile(std::string path, std::string_view source)
    : _path(std::move(path)),
      _tempFilePath(fs::path(Engine::GetFolders().TemporaryCache) / fs::path(_path).stem()) {
    DropOtherSource(source);
    Open();
}

std::uint64_t DownloadHandlerFile::GetTotalSize() const {
    return _toDownloadSize ? _tempFileSize + *_toDownloadSize
                           : std::numeric_limits<std::uint64_t>::max();
}

float DownloadHandlerFile::GetProgress() const {
    const auto total = static_cast<float>(GetTotalSize());
    return total > 0.0f ? static_cast<float>(GetDownloadedSize()) / total : 0.0f;
}

void DownloadHandlerFile::Dispose() {
    _fileStream.reset();
    OnDownloadStart.Clear();
    OnDownloadProgress.Clear();
}

bool DownloadHandlerFile::ReceiveHeaders(const Engine::WebRequest& request) {
    switch (request.GetResponseCode()) {
        case StatusPartial:
            if (!AcceptRange(request.GetResponseHeader("Content-Range").value_or(""))) {
                return false;
            }
            break;
        case StatusWhole:
            DeletePartialFile();
            Open();
            break;
        case StatusBadRange:
            DeletePartialFile();
            return false;
        default:
            return false;
    }

    _toDownloadSize = request.GetContentLength();
    if (_toDownloadSize) {
        OnDownloadStart(*this);
    }
    return true;
}

bool DownloadHandlerFile::ReceiveData(ByteSpan data) {
    std::FILE* const file = _fileStream.get();
    if (!file) {
        return false;
    }
    if (std::fwrite(data.data(), 1, data.size(), file) != data.size() || std::fflush(file) != 0) {
        DeletePartialFile();
        Engine::Log::Error(Format("Cannot write \"{0}\".", _tempFilePath));
        return false;
    }
    _curDownloadedSize += data.size();
    Engine::Log::Guard([&] { OnDownloadProgress(*this); });
    return true;
}

bool DownloadHandlerFile::CompleteContent() {
    _fileStream.reset();
    if (_wholeSize && GetDownloadedSize() != *_wholeSize) {
        return false;
    }
    MoveFile(_tempFilePath, _path);
    return true;
}

void DownloadHandlerFile::DropOtherSource(std::string_view source) {
    // A digest, because an address may carry an access token.
    const std::string digest = Hash::Sha256(source, CaseOption::Lower);
    const std::string notePath = _tempFilePath + ".source";
    if (!fs::exists(notePath) || ReadAllText(notePath) != digest) {
        // In this order, so that a crash never leaves old bytes under the new note.
        DeletePartialFile();
        WriteFileAtomically(notePath, AsBytes(digest));
    }
}

void DownloadHandlerFile::Open() {
    _fileStream.reset(std::fopen(_tempFilePath.c_str(), "ab"));
    if (!_fileStream || std::fseek(_fileStream.get(), 0, SEEK_END) != 0) {
        throw IOException(Format("Cannot open \"{0}\".", _tempFilePath));
    }
    _tempFileSize = static_cast<std::uint64_t>(std::ftell(_fileStream.get()));
}

/// Whether "bytes first-last/whole" goes on where the partial file ends.
bool DownloadHandlerFile::AcceptRange(std::string_view contentRange) {
    _wholeSize = TryParse<std::uint64_t>(Split(contentRange, '/').back());
    return contentRange.starts_with(Format("bytes {0}-", _tempFileSize));
}

void DownloadHandlerFile::DeletePartialFile() {
    _fileStream.reset();
    fs::remove(_tempFilePath);
}

} // namespace Wallkeep::GameMain
