#include "network/tcp/tcp_net_protocol.h"

#include <utility>

#include "network/sockets/io_thread.h"

namespace Wallkeep::Network {

namespace {

constexpr std::size_t LengthSize = TcpFrameReader::LengthSize;
/// What a backlog may leave allocated once it has been written.
constexpr std::size_t MaxRetainedSendSize = 4 * 1024 * 1024;

} // namespace

void TcpNetProtocol::Start(Receiver receiver) {
    _receiver = std::move(receiver);
    ReceiveBuffer();
}

bool TcpNetProtocol::SendBuffer(ByteSpan body) {
    std::uint8_t length[LengthSize];
    StoreLittleEndian(static_cast<std::int32_t>(body.size()), length);

    std::unique_lock lock(_sendLock);
    if (_isClosed) {
        return false;
    }
    _sendQueue.insert(_sendQueue.end(), std::begin(length), std::end(length));
    _sendQueue.insert(_sendQueue.end(), body.begin(), body.end());
    if (std::exchange(_isWriting, true)) {
        return true;
    }
    lock.unlock();
    return _socket->GetLoop().Post([self = shared_from_this()] { self->WriteQueued(); });
}

void TcpNetProtocol::Close() {
    _isClosed = true;
    _socket->GetLoop().Dispatch([self = shared_from_this()] { self->_socket->Close(); });
}

void TcpNetProtocol::ReceiveBuffer() {
    _socket->ReadSomeAsync(_reader.GetRoom(), [self = shared_from_this()](std::size_t count) {
        if (count > 0 && self->_reader.Receive(count, self->_receiver.OnFrame)) {
            self->ReceiveBuffer();
        } else {
            self->End();
        }
    });
}

void TcpNetProtocol::WriteQueued() {
    if (_beingWritten.capacity() > MaxRetainedSendSize) {
        _beingWritten = Bytes();
    }
    _beingWritten.clear();
    {
        const std::lock_guard lock(_sendLock);
        _beingWritten.swap(_sendQueue);
        if (_beingWritten.empty()) {
            _isWriting = false;
            return;
        }
    }
    _socket->WriteAsync(_beingWritten, [self = shared_from_this()](bool succeeded) {
        if (succeeded) {
            self->WriteQueued();
        } else {
            self->End();
        }
    });
}

void TcpNetProtocol::End() {
    if (_receiver.OnEnded) {
        _receiver.OnEnded();
    }
}

} // namespace Wallkeep::Network
