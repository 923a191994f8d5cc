#include "common/serialization/message_serializer.h"

#include "base/checks.h"

namespace Wallkeep::inline Common2 {

void MessageSerializer::SetSerializer(std::shared_ptr<IMessageSerializer> serializer) {
    _messageSerializer = std::move(serializer);
}

void MessageSerializer::Serialize(MemoryStream& stream, const ValueType& type,
                                  const void* message) {
    Require(_messageSerializer, "The message serializer").Serialize(stream, type, message);
}

void MessageSerializer::Deserialize(ByteSpan bytes, const ValueType& type, void* message) {
    Require(_messageSerializer, "The message serializer").Deserialize(bytes, type, message);
}

} // namespace Wallkeep::inline Common2
