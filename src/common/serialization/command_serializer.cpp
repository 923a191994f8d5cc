/*
 * Encodes into a rented scratch buffer of fixed size, then passes just the bytes written to a
 * pooled segment that outlives the scratch lease.
 */
#include "common/serialization/command_serializer.h"

#include "common/pools/byte_array_pool.h"

namespace Wallkeep::inline Common2 {

ByteSegment CommandSerializer::Serialize(const ValueType& type, const void* command) {
    const SegmentLease scratch(ByteArrayPool::Instance().RentSegment(MaxBufferSize));
    MemoryStream stream(*scratch);
    MessageSerializer::Instance().Serialize(stream, type, command);
    return ToArrayByPool(stream.GetBytesBeforePosition());
}

} // namespace Wallkeep::inline Common2
