/*
 * Writes and reads one grid cell as a fixed sequence of values followed by its list of way point
 * ids. Both methods must keep the same order, and MinRecordSize must match it.
 */
#include "fight_core/navigation/plot_info.h"

#include "fight_core/grids/map_stream.h"

namespace Wallkeep::AppCore {

void PlotInfo::SaveToStream(MemoryStream& stream) const {
    stream.WriteLittleEndian(_id);
    MapStream::WriteVector3(stream, _position);
    MapStream::WriteBool(stream, _block);
    stream.WriteLittleEndian(_plotType);
    stream.WriteLittleEndian(_x);
    stream.WriteLittleEndian(_y);
    MapStream::WriteIds(stream, _nearestWayPointIndexes);
}

void PlotInfo::LoadFromStream(MemoryStream& stream) {
    _id = stream.ReadLittleEndian<int>();
    _position = MapStream::ReadVector3(stream);
    _block = MapStream::ReadBool(stream);
    _plotType = stream.ReadLittleEndian<int>();
    _x = stream.ReadLittleEndian<int>();
    _y = stream.ReadLittleEndian<int>();
    // AppendIds adds to what is there, so loading into a used cell would otherwise keep its old
    // ids.
    _nearestWayPointIndexes.clear();
    MapStream::AppendIds(stream, _nearestWayPointIndexes);
}

} // namespace Wallkeep::AppCore
