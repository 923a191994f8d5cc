/*
 * Packs a map into a GZip member and reads it back, with helpers for the records inside. `Save`
 * builds the whole content in memory, version first, and then compresses it; `Load` unpacks
 * everything before it compares the version and hands the rest to `read`. Each reader has to be
 * called in the order of its writer, as the records carry no tags.
 */
#include "fight_core/grids/map_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "base/finally.h"
#include "base/format.h"
#include "fight_core/grids/grid_layout.h"

namespace Wallkeep::AppCore::MapStream {

namespace {

/// Asks zlib for the GZip container in place of its own.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

/// Runs `step` over `input` until it stops making progress, and returns its last status.
int Pump(z_stream& coder, ByteSpan input, MemoryStream& output, FunctionRef<int()> step) {
    coder.next_in = input.data();
    // Clamped, since a plain cast of a larger size would wrap. The input is set once and not
    // refilled.
    coder.avail_in =
        static_cast<uInt>(std::min<std::size_t>(input.size(), std::numeric_limits<uInt>::max()));
    std::array<std::uint8_t, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        coder.next_out = chunk.data();
        coder.avail_out = static_cast<uInt>(chunk.size());
        status = step();
        // Runs after the last step too, since that one can yield bytes along with its end status.
        // An output of 40000 bytes arrives as 16384, 16384 and 7232.
        output.Write(ByteSpan(chunk).first(chunk.size() - coder.avail_out));
    }
    return status;
}

void Compress(ByteSpan content, MemoryStream& stream) {
    z_stream coder{};
    if (deflateInit2(&coder, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit close([&] { deflateEnd(&coder); });
    // All the input is present from the start, so each step can ask to finish; zlib answers `Z_OK`
    // while it only lacks room for output.
    if (Pump(coder, content, stream, [&] { return deflate(&coder, Z_FINISH); }) != Z_STREAM_END) {
        throw IOException("The map could not be compressed.");
    }
}

/// Unpacks one member, or as much of it as it can. True when that was all of it.
bool Decompress(MemoryStream& stream, MemoryStream& content) {
    z_stream coder{};
    if (inflateInit2(&coder, GZipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit close([&] { inflateEnd(&coder); });
    const int status = Pump(coder, stream.GetRemainingBytes(), content, [&] {
        // Tested before each step, so the content can pass the limit by one chunk at most before
        // the loop ends. Truncated input ends it as well, because zlib reports `Z_BUF_ERROR` when
        // it can make no progress.
        return coder.total_out > MaxContentSize ? Z_DATA_ERROR : inflate(&coder, Z_NO_FLUSH);
    });
    // Leaves the stream just behind the bytes that zlib consumed, so that whatever follows the
    // member can be read next.
    stream.SetPosition(stream.GetPosition() + coder.total_in);
    content.SetPosition(0);
    return status == Z_STREAM_END;
}

} // namespace

void Save(MemoryStream& stream, int version, FunctionRef<void(MemoryStream&)> write) {
    MemoryStream content;
    content.WriteLittleEndian(version);
    write(content);
    // Nothing has reached `stream` yet, so a map that is too large, or a `write` that throws,
    // leaves it as it was.
    if (content.GetLength() > MaxContentSize) {
        throw IOException("The map is too large to be saved.");
    }
    Compress(content.GetBytes(), stream);
}

void Load(MemoryStream& stream, int version, FunctionRef<void(MemoryStream&)> read) {
    MemoryStream content;
    const bool isWhole = Decompress(stream, content);
    // Another version returns quietly, even from a damaged member, and `read` is not called.
    if (content.ReadLittleEndian<int>() != version) {
        return;
    }
    read(content);
    // Comes last, so the effects of `read` are already in place when this throws. If `read` fails
    // first, its own exception is the one that gets out.
    if (!isWhole) {
        throw InvalidDataException("The compressed map is truncated, damaged or too large.");
    }
}

void WriteBool(MemoryStream& stream, bool value) {
    stream.WriteLittleEndian<std::uint8_t>(value ? 1 : 0);
}

bool ReadBool(MemoryStream& stream) {
    return stream.ReadLittleEndian<std::uint8_t>() != 0;
}

void WriteCount(MemoryStream& stream, std::size_t count) {
    stream.WriteLittleEndian(static_cast<int>(count));
}

int ReadCount(MemoryStream& stream) {
    const int count = stream.ReadLittleEndian<int>();
    if (count < 0) {
        throw InvalidDataException(Format("The map holds the negative count {0}.", count));
    }
    return count;
}

// The vector readers go through here, so they refuse NaN and infinity as well.
float ReadFloat(MemoryStream& stream) {
    const float value = stream.ReadLittleEndian<float>();
    if (!std::isfinite(value)) {
        throw InvalidDataException("The map holds a number that is not finite.");
    }
    return value;
}

void WriteVector2(MemoryStream& stream, Vector2 value) {
    stream.WriteLittleEndian(value.X);
    stream.WriteLittleEndian(value.Y);
}

Vector2 ReadVector2(MemoryStream& stream) {
    const float x = ReadFloat(stream);
    return {x, ReadFloat(stream)};
}

void WriteVector3(MemoryStream& stream, Vector3 value) {
    WriteVector2(stream, {value.X, value.Y});
    stream.WriteLittleEndian(value.Z);
}

Vector3 ReadVector3(MemoryStream& stream) {
    const Vector2 xy = ReadVector2(stream);
    return {xy.X, xy.Y, ReadFloat(stream)};
}

void WriteIds(MemoryStream& stream, const std::vector<std::uint16_t>& ids) {
    WriteCount(stream, ids.size());
    for (const std::uint16_t id : ids) {
        stream.WriteLittleEndian(id);
    }
}

// Keeps the ids already in the list. A false count of a million with 10 bytes left adds five ids
// and then throws, without a large allocation up front.
void AppendIds(MemoryStream& stream, std::vector<std::uint16_t>& ids) {
    for (int left = ReadCount(stream); left > 0; --left) {
        ids.push_back(stream.ReadLittleEndian<std::uint16_t>());
    }
}

bool CanSaveGrid(int xCount, Vector2 step) {
    // A grid narrower than one step has no columns but a positive step, so it still passes.
    return xCount > 0 || step.X > 0.0f;
}

void CheckGrid(const MemoryStream& stream, Vector2 min, Vector2 max, Vector2 step,
               std::size_t cellSize) {
    // Has to be tested here, because `GridLayout` would accept a negative step as an axis of one
    // cell.
    if (step.X < 0.0f || step.Y < 0.0f) {
        throw InvalidDataException(Format("The map's grid has the negative step {0}.", step));
    }
    GridLayout layout;
    try {
        layout = {min, max, step};
    } catch (const ArgumentOutOfRangeException&) {
        throw InvalidDataException("The map's bounds make no grid.", std::current_exception());
    }
    // A grid with no cell can still have a side that takes an age to walk.
    if (std::max(layout.GetXCount(), layout.GetYCount()) > GridLayout::MaxCellCount ||
        layout.GetCellCount() * cellSize > stream.GetRemainingBytes().size()) {
        // 100 by 100 cells of 4 bytes need 40000 bytes left. A grid of 0 by two billion needs none
        // and passes the limit on the total, so only the test of the longer side stops it.
        throw InvalidDataException("The map is too short for its grid.");
    }
}

} // namespace Wallkeep::AppCore::MapStream
