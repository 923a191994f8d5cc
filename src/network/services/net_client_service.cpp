/*
 * Links a transport's raw bytes and notifications to packages and events. Sending encodes and
 * calls the transport on the caller's thread; receiving decodes on the transport's thread and
 * posts the result to the looper, with a shared pointer that keeps the service alive until the
 * event has run.
 */
#include "network/services/net_client_service.h"

#include "common/messaging/message_looper.h"

namespace Wallkeep::Network {

bool NetClientService::Send(MessageRef message) {
    return IsConnected() &&
           NetPackage::ToBytes(message, 0, _isEncrypt, Bind<&NetClientService::DoSend>(this));
}

void NetClientService::HandlePackage(ByteSpan buffer) {
    auto package = NetPackage::FromBytes(buffer, _isEncrypt);
    auto self = weak_from_this().lock();
    if (package && self) {
        MessageLooper::Instance().Post(
            [self = std::move(self), waiting = std::move(*package)]() mutable {
                // Moved to a local so that its array is returned when the handlers end, not when
                // the looper drops the closure.
                NetPackage delivered = std::move(waiting);
                self->OnHandlePackage(*self, delivered);
            });
    }
}

void NetClientService::PostEvent(Event<INetClientService&>& event) {
    // There is no owner left while the destructor waits for the transport's thread.
    if (auto self = weak_from_this().lock()) {
        // The event is a member of the service, so the captured `self` also keeps this reference
        // valid.
        MessageLooper::Instance().Post([self = std::move(self), &event] { event(*self); });
    }
}

} // namespace Wallkeep::Network
