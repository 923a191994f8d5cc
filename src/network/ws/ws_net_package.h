#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "network/messages/message_ref.h"

namespace Wallkeep::Network {

/// An envelope for applications that use a WebSocket directly. The client service sends a
/// `NetPackage` instead.
struct WsNetPackage {
    static WsNetPackage FromBytes(ByteSpan bytes);
    /// Serialises an envelope, or a message to put in one, into an array that is not pooled.
    static ByteSegment ToBytes(MessageRef message);

    static void DescribeFields(FieldTable<WsNetPackage>& fields);

    std::uint16_t Id = 0;
    ByteSegment MessageBytes;
};

} // namespace Wallkeep::Network
