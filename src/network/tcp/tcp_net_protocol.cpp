#include "network/tcp/tcp_net_protocol.h"

#include <algorithm>
#include <utility>

#include "network/sockets/io_thread.h"

namespace Wallkeep::Network {

namespace {

constexpr std::size_t LengthSize = sizeof(std::int32_t);
constexpr std::size_t InitialReceiveSize = 16 * 1024;
/// What a backlog may leave allocated once it has been written.
constexpr std::size_t MaxRetainedSendSize = 4 * 1024 * 1024;

} // namespace

void TcpNetProtocol::Start(Receiver receiver) {
    _receiver = std::move(receiver);
    _received.resize(InitialReceiveSize);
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
    const MutableByteSpan room = MutableByteSpan(_received).subspan(_receivedCount);
    _socket->ReadSomeAsync(room, [self = shared_from_this()](std::size_t count) {
        self->_receivedCount += count;
        if (count > 0 && self->DeliverFrames()) {
            self->ReceiveBuffer();
        } else {
            self->End();
        }
    });
}

bool TcpNetProtocol::DeliverFrames() {
    ByteSpan rest = ByteSpan(_received).first(_receivedCount);
    std::size_t frameSize = 0;
    while (rest.size() >= LengthSize) {
        const auto length = LoadLittleEndian<std::int32_t>(rest);
        if (length <= 0 || length > MaxBodySize) {
            return false;
        }
        frameSize = LengthSize + static_cast<std::size_t>(length);
        if (rest.size() < frameSize) {
            break;
        }
        try {
            _receiver.OnFrame(rest.first(frameSize).subspan(LengthSize));
        } catch (...) {
            return false;
        }
        rest = rest.subspan(frameSize);
    }

    if (rest.data() != _received.data()) {
        std::ranges::copy(rest, _received.begin());
    }
    _receivedCount = rest.size();
    // The buffer grows with the bytes that arrive, not with the length that the peer claims.
    if (_receivedCount == _received.size()) {
        _received.resize(std::min(frameSize, 2 * _received.size()));
    }
    return true;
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
