/*
 * Wraps one POSIX socket descriptor, so that tests can exchange raw bytes with a transport over
 * loopback. The private constructor takes new and accepted descriptors alike and gives them a
 * receive timeout, while `Check` turns negative results into exceptions carrying `errno`.
 * Ownership moves with the object, and the destructor closes what it still holds.
 */
#include "tests/support/network/raw_socket.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/network/inbox.h"

namespace Wallkeep::Network {

namespace {

template <class Result>
Result Check(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

// `bind` and `connect` have the same signature, so either can be passed. With `bind`, port 0 makes
// the system pick a free port, which `GetPort` then reads back.
void CallWithAddress(int (*call)(int, const sockaddr*, socklen_t), int descriptor, int port) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Check(call(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
}

} // namespace

RawSocket RawSocket::ConnectTcp(int port) {
    RawSocket raw = OpenTcp();
    raw.Connect(port);
    return raw;
}

RawSocket RawSocket::OpenTcp() {
    return RawSocket(socket(AF_INET, SOCK_STREAM, 0));
}

RawSocket RawSocket::ListenTcp() {
    RawSocket raw(socket(AF_INET, SOCK_STREAM, 0));
    CallWithAddress(bind, raw._descriptor, 0);
    Check(listen(raw._descriptor, 0));
    return raw;
}

RawSocket RawSocket::BindUdp() {
    RawSocket raw(socket(AF_INET, SOCK_DGRAM, 0));
    CallWithAddress(bind, raw._descriptor, 0);
    return raw;
}

RawSocket::RawSocket(int descriptor) : _descriptor(Check(descriptor)) {
    const timeval timeout{.tv_sec = Patience.count()};
    // Without this limit a silent peer would block a read, and with it the test, for good.
    Check(setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)));
}

RawSocket::RawSocket(RawSocket&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

RawSocket::~RawSocket() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

int RawSocket::GetPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    Check(getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

RawSocket RawSocket::Accept() {
    return RawSocket(accept(_descriptor, nullptr, nullptr));
}

void RawSocket::Connect(int port) {
    CallWithAddress(connect, _descriptor, port);
}

void RawSocket::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        // `send` may take only part: if 4 of 10 bytes go out, the next round sends the other 6.
        // `MSG_NOSIGNAL` makes a closed peer an error instead of a signal that would end the
        // process.
        bytes = bytes.subspan(Check(send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
    }
}

Bytes RawSocket::Read(std::size_t count) {
    Bytes bytes(count);
    // At the end of the stream `recv` gives 0 and the result is empty, which is what stops
    // `ReadUntil`.
    bytes.resize(Check(recv(_descriptor, bytes.data(), count, MSG_WAITALL)));
    return bytes;
}

std::string RawSocket::ReadUntil(std::string_view end) {
    std::string text;
    // Reads byte by byte, so that whatever follows `end` stays in the socket for the next read.
    for (Bytes next; !text.ends_with(end) && !(next = Read(1)).empty();) {
        text += AsText(next);
    }
    return text;
}

void RawSocket::EndWriting() {
    Check(shutdown(_descriptor, SHUT_WR));
}

std::vector<Bytes> RawSocket::TakeDatagrams() {
    constexpr std::size_t Largest = 65'536;
    std::vector<Bytes> datagrams;
    // The buffer is moved out each round and needs its full size back. It is larger than any UDP
    // payload, so no datagram is cut short.
    for (Bytes datagram(Largest);; datagram.resize(Largest)) {
        const ssize_t size = recv(_descriptor, datagram.data(), datagram.size(), MSG_DONTWAIT);
        // An empty queue is the normal way out; other errors reach `Check` and throw.
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return datagrams;
        }
        datagram.resize(Check(size));
        datagrams.push_back(std::move(datagram));
    }
}

} // namespace Wallkeep::Network
