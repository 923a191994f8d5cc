/*
 * Turns the envelope into bytes and back through the shared `MessageSerializer`, with integers as
 * field keys.
 */
#include "network/ws/ws_net_package.h"

#include "common/serialization/message_serializer.h"

namespace Wallkeep::Network {

WsNetPackage WsNetPackage::FromBytes(ByteSpan bytes) {
    return MessageSerializer::Instance().Deserialize<WsNetPackage>(bytes);
}

ByteSegment WsNetPackage::ToBytes(MessageRef message) {
    MemoryStream stream;
    MessageSerializer::Instance().Serialize(stream, message.Type, message.Value);
    // Copied, because the stream is local and ends with this call.
    return ByteSegment(CopyBytes(stream.GetBytes()));
}

void WsNetPackage::DescribeFields(FieldTable<WsNetPackage>& fields) {
    fields.UseIntegerKeys();
    WALLKEEP_FIELD(fields, Id);
    WALLKEEP_FIELD(fields, MessageBytes);
}

} // namespace Wallkeep::Network
