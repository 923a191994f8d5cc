#pragma once

#include "fight_core/grids/map_stream.h"

namespace Wallkeep {

/// Compresses the records of a map, so that mutations act on them and not on their packing.
inline MemoryStream PackMap(int version, ByteSpan records) {
    MemoryStream stream;
    AppCore::MapStream::Save(stream, version,
                             [&](MemoryStream& content) { content.Write(records); });
    stream.SetPosition(0);
    return stream;
}

} // namespace Wallkeep
