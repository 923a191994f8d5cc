#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/exception.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep {

namespace {

[[noreturn]] void ThrowLastError(std::string_view verb, const std::string& path) {
    const std::string reason = std::generic_category().message(errno);
    throw IOException(Format("Cannot {0} \"{1}\": {2}.", verb, path, reason));
}

} // namespace

Bytes ReadAllBytes(const std::string& path) {
    std::FILE* const file = std::fopen(path.c_str(), "rb");
    if (!file) {
        ThrowLastError("read", path);
    }
    const ScopeExit closing([&] { std::fclose(file); });

    Bytes content;
    std::uint8_t chunk[16 * 1024];
    while (const std::size_t count = std::fread(chunk, 1, sizeof(chunk), file)) {
        content.insert(content.end(), chunk, chunk + count);
    }
    if (std::ferror(file)) {
        ThrowLastError("read", path);
    }
    return content;
}

std::string ReadAllText(const std::string& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const Bytes content = ReadAllBytes(path);
    const std::string_view text = AsText(content);
    return std::string(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

bool WriteAll(int descriptor, ByteSpan content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

void WriteFileAtomically(const std::string& path, ByteSpan content) {
    // A folder that cannot be made shows as the failure to make the file in it.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string draft = path + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) {
        ThrowLastError("write", path);
    }
    const ScopeExit closing([&] { close(descriptor); });
    if (!WriteAll(descriptor, content) || fsync(descriptor) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const ScopeExit discarding([&] { unlink(draft.c_str()); });
        ThrowLastError("write", path);
    }
}

bool StaysInsideFolder(std::string_view name) {
    const std::string path = ReplaceAll(name, "\\", "/");
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    if (path.starts_with('/') || hasDrive || path.find('\0') != std::string::npos) {
        return false;
    }
    const auto steps = Split(path, '/');
    return std::ranges::find(steps, "..") == steps.end() &&
           std::ranges::any_of(steps, [](auto step) { return !step.empty() && step != "."; });
}

std::string JoinInsideFolder(std::string_view folder, std::string_view name) {
    if (!StaysInsideFolder(name)) {
        throw ArgumentException(Format("The name \"{0}\" leaves its folder.", name));
    }
    return (std::filesystem::path(folder) / name).string();
}

} // namespace Wallkeep
