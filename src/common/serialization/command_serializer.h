#pragma once

#include "common/serialization/message_serializer.h"

namespace Wallkeep::inline Common2 {
namespace CommandSerializer {

/// A longer encoding throws.
inline constexpr int MaxBufferSize = 8192;

ByteSegment Serialize(const ValueType& type, const void* command);

/// The encoding, in a segment that the caller returns to the byte-array pool.
template <class T>
ByteSegment Serialize(const T& command) {
    return Serialize(ValueTypeOf<T>, &command);
}

template <class T>
T Deserialize(ByteSpan bytes) {
    return MessageSerializer::Instance().Deserialize<T>(bytes);
}

} // namespace CommandSerializer
} // namespace Wallkeep::inline Common2
