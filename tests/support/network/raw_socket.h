#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace Wallkeep::Network {

/// A blocking loopback socket that shares no code with the transports. A failed call throws.
class RawSocket {
public:
    static RawSocket ConnectTcp(int port);
    /// Not yet connected, so that it can be made while there are descriptors to spare.
    static RawSocket OpenTcp();
    /// It has room for one connection that has not been accepted; a further one gets no answer.
    static RawSocket ListenTcp();
    static RawSocket BindUdp();

    RawSocket(RawSocket&& other) noexcept;
    ~RawSocket();

    int GetPort() const;
    RawSocket Accept();
    void Connect(int port);

    void Write(ByteSpan bytes);
    /// Fewer than `count` bytes only when the stream has ended.
    Bytes Read(std::size_t count);
    /// Up to and including `end`, or as far as the stream goes.
    std::string ReadUntil(std::string_view end);
    /// Lets the peer read the end of the stream.
    void EndWriting();
    /// The datagrams that have come so far, without waiting for more.
    std::vector<Bytes> TakeDatagrams();

private:
    explicit RawSocket(int descriptor);

    int _descriptor;
};

} // namespace Wallkeep::Network
