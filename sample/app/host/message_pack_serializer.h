#pragma once

#include "common/serialization/message_serializer.h"

namespace Wallkeep::Sample {

/// MessagePack as the game server speaks it: integers in their shortest form, floats at their own
/// width, durations as ticks, and dates as the timestamp extension, which reads back as universal
/// time. It has no state, so any thread may use it.
class MessagePackSerializer final : public IMessageSerializer {
public:
    /// Deeper nesting is refused when reading.
    static constexpr int MaxDepth = 64;

    using IMessageSerializer::Deserialize;
    using IMessageSerializer::Serialize;

    void Serialize(MemoryStream& stream, const ValueType& type, const void* message) override;
    void Deserialize(ByteSpan bytes, const ValueType& type, void* message) override;
};

} // namespace Wallkeep::Sample
