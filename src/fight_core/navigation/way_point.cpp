/*
 * Implements the list of visible way points that each way point keeps, and its stream format. The
 * list holds ids rather than pointers, in the order they were added, and the path table in the
 * manager is built from it.
 */
#include "fight_core/navigation/way_point.h"

#include <algorithm>

#include "base/checks.h"
#include "fight_core/grids/map_stream.h"

namespace Wallkeep::AppCore {

WayPointId WayPoint::GetVisionWayPointId(int index) const {
    return At(_visionWayPoints, index);
}

int WayPoint::IndexOf(WayPointId id) const {
    const auto found = std::ranges::find(_visionWayPoints, id);
    return found == _visionWayPoints.end() ? -1
                                           : static_cast<int>(found - _visionWayPoints.begin());
}

void WayPoint::RemoveVisionWayPoint(WayPointId id) {
    // An id can be listed twice, and only its first entry goes. An unknown id changes nothing.
    if (const int index = IndexOf(id); index >= 0) {
        _visionWayPoints.erase(_visionWayPoints.begin() + index);
    }
}

void WayPoint::SaveToStream(MemoryStream& stream) const {
    // LoadFromStream reads the fields back in exactly this order, so both must change together.
    stream.WriteLittleEndian(_id);
    MapStream::WriteVector3(stream, _position);
    stream.WriteLittleEndian(_nearX);
    stream.WriteLittleEndian(_nearY);
    MapStream::WriteIds(stream, _visionWayPoints);
}

void WayPoint::LoadFromStream(MemoryStream& stream) {
    _id = stream.ReadLittleEndian<WayPointId>();
    _position = MapStream::ReadVector3(stream);
    _nearX = stream.ReadLittleEndian<int>();
    _nearY = stream.ReadLittleEndian<int>();
    MapStream::AppendIds(stream, _visionWayPoints);
}

} // namespace Wallkeep::AppCore
