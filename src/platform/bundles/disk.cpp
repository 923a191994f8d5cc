#include "platform/bundles/disk.h"

#include <filesystem>

#include "base/format.h"

namespace Wallkeep::Bundles {

std::optional<std::uint64_t> GetFileSize(const std::string& path) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

void RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw IOException(Format("Cannot write \"{0}\": {1}.", to, error.message()));
    }
}

OutputFile::OutputFile(std::string path, Mode mode) : _path(std::move(path)) {
    // A folder that cannot be made shows as the failure to make the file in it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ignored);
    _stream.open(_path,
                 std::ios::binary | (mode == Mode::Append ? std::ios::app : std::ios::trunc));
    Check();
}

void OutputFile::Write(ByteSpan bytes) {
    _stream << AsText(bytes) << std::flush;
    Check();
}

void OutputFile::Check() const {
    if (!_stream) {
        throw IOException(Format("Cannot write \"{0}\".", _path));
    }
}

} // namespace Wallkeep::Bundles
