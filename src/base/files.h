#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

// Whole files. A failure is an `IOException` that names the file.
namespace Wallkeep {

Bytes ReadAllBytes(const std::string& path);

/// The file's UTF-8 text, without a byte-order mark.
std::string ReadAllText(const std::string& path);

/// Writes all of `content` to an open file. False, with `errno` set, when that fails.
bool WriteAll(int descriptor, ByteSpan content);

/// Makes the folders that are missing and replaces the file in one step: a reader, or a restart
/// after a crash, finds the old content or the new and never a part.
void WriteFileAtomically(const std::string& path, ByteSpan content);

/// Whether a name from outside, joined to any folder, means something inside that folder: it is
/// relative, has no ".." step under either kind of slash, and is not the folder itself.
bool StaysInsideFolder(std::string_view name);

/// `folder/name`. Throws `ArgumentException` unless `StaysInsideFolder(name)`.
std::string JoinInsideFolder(std::string_view folder, std::string_view name);

} // namespace Wallkeep
