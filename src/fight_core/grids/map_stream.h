#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/function_ref.h"
#include "platform/engine/vector3.h"

/// What the saved forms of the navigation map and the sight map share: a GZip member that holds a
/// version and little-endian records. Every read throws `InvalidDataException` for bytes that are
/// missing or make no sense.
namespace Wallkeep::AppCore::MapStream {

/// The most that a map may hold before compression.
inline constexpr std::size_t MaxContentSize = std::size_t{64} << 20;

/// Compresses `version` and what `write` writes into `stream`.
void Save(MemoryStream& stream, int version, FunctionRef<void(MemoryStream&)> write);
/// Hands `read` what follows the version, unless that is another one. From a damaged member, `read`
/// gets what could be unpacked before the failure is thrown.
void Load(MemoryStream& stream, int version, FunctionRef<void(MemoryStream&)> read);

void WriteBool(MemoryStream& stream, bool value);
bool ReadBool(MemoryStream& stream);

void WriteCount(MemoryStream& stream, std::size_t count);
/// Not negative. Allocate nothing by it: let the list grow as its records arrive.
int ReadCount(MemoryStream& stream);

/// Finite.
float ReadFloat(MemoryStream& stream);

void WriteVector2(MemoryStream& stream, Vector2 value);
Vector2 ReadVector2(MemoryStream& stream);
void WriteVector3(MemoryStream& stream, Vector3 value);
Vector3 ReadVector3(MemoryStream& stream);

/// A count, then the ids.
void WriteIds(MemoryStream& stream, const std::vector<std::uint16_t>& ids);
void AppendIds(MemoryStream& stream, std::vector<std::uint16_t>& ids);

/// False for a cleared grid, whose zero step a reader would take for one cell. Its map is saved as
/// not generated.
bool CanSaveGrid(int xCount, Vector2 step);
/// Throws unless these values make a grid, and `stream` has `cellSize` bytes left for each cell.
void CheckGrid(const MemoryStream& stream, Vector2 min, Vector2 max, Vector2 step,
               std::size_t cellSize);

} // namespace Wallkeep::AppCore::MapStream
