#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "base/bytes.h"

// The file operations that bundles need besides those on whole files.
namespace Wallkeep::Bundles {

/// None when there is no such file.
std::optional<std::uint64_t> GetFileSize(const std::string& path);
/// Answers whether the file is gone, or never was.
bool RemoveFile(const std::string& path);
/// Replaces the target in one step. Throws `IOException`.
void RenameFile(const std::string& from, const std::string& to);

/// A file that is written piece by piece. Every failure is an `IOException`.
class OutputFile {
public:
    enum class Mode { Replace, Append };

    /// Makes the folders that are missing.
    OutputFile(std::string path, Mode mode);

    /// The bytes have left the process when this returns.
    void Write(ByteSpan bytes);

private:
    void Check() const;

    std::string _path;
    std::ofstream _stream;
};

} // namespace Wallkeep::Bundles
