#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "common/pools/byte_array_pool.h"
#include "common/serialization/message_serializer.h"
#include "network/messages/message_ref.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::Network {

/// The unit of the game protocol, in a pooled array that it owns: a 16-bit message id, a 32-bit
/// user id and a 32-bit body length, all little-endian, and then the body. A message whose class is
/// not registered goes out with id 0.
class NetPackage {
public:
    static constexpr int HeaderSize = 10;
    /// The largest package, header included.
    static constexpr int MaxBufferSize = 2 * 1024 * 1024;
    static constexpr std::size_t KeySize = 32;

    /// Returns what `use` returns for the package's bytes, which last only for that call. A failure
    /// to encode or encipher is logged, and gives the result's default without a call. A `use` that
    /// returns nothing makes it return whether `use` was called.
    template <class Use>
    static auto ToBytes(MessageRef message, int userId, bool encrypt, Use&& use) {
        return Lend(Seal(Encode(message, userId), encrypt), use);
    }

    /// The same for a body that is already serialised.
    template <class Use>
    static auto ToBytes(const std::type_info& messageType, ByteSpan messageBytes, int userId,
                        bool encrypt, Use&& use) {
        return Lend(Seal(Encode(messageType, messageBytes, userId), encrypt), use);
    }

    /// Copies received bytes; any after the body are ignored. A failure is logged and gives none.
    static std::optional<NetPackage> FromBytes(ByteSpan bytes, bool decrypt);
    /// An id that is not registered throws `ArgumentException`. Too long a body is logged, and the
    /// package then has no bytes.
    static NetPackage FromMessageBytes(std::uint16_t id, ByteSpan messageBytes);

    // AES-256 in ECB mode, as the servers speak it. The input is filled with zeros to whole blocks,
    // and deciphering leaves them in place. A failure is logged and gives none.
    static std::optional<SegmentLease> Encrypt(ByteSpan bytes);
    static std::optional<SegmentLease> Decrypt(ByteSpan bytes);

    /// Empty until the application sets it, at start-up.
    static Bytes GetKey();
    /// Throws `ArgumentException` unless the key has `KeySize` bytes.
    static void SetKey(ByteSpan key);

    std::uint16_t GetId() const { return _id; }
    /// Null when the id is not registered.
    const TypeInfo* GetMessageType() const { return _messageType; }
    ByteSpan GetBytes() const { return *_bytes; }
    ByteSpan GetMessageBytes() const;

    /// The default `T` when the id is not registered. `T` is not checked against the id.
    template <class T>
    T GetMessage() const {
        if (!_messageType || GetBytes().empty()) {
            return T{};
        }
        return MessageSerializer::Instance().Deserialize<T>(GetMessageBytes());
    }

    /// Writes the id and `UserId` over the header, to pass a received package on.
    void Encode();

    /// Returns the array before the destructor would.
    void Dispose() { _bytes = {}; }

    int UserId = 0;

private:
    NetPackage(std::uint16_t id, int userId);

    // A package that could not be encoded has no bytes.
    static NetPackage Encode(MessageRef message, int userId);
    static NetPackage Encode(const std::type_info& messageType, ByteSpan messageBytes, int userId);
    static NetPackage Decode(SegmentLease bytes);
    static std::optional<SegmentLease> Seal(NetPackage package, bool encrypt);

    template <class Use>
    static auto Lend(const std::optional<SegmentLease>& bytes, Use& use) {
        using Result = std::invoke_result_t<Use&, ByteSpan>;
        if constexpr (std::is_void_v<Result>) {
            if (bytes) {
                use(ByteSpan(**bytes));
            }
            return bytes.has_value();
        } else {
            return bytes ? use(ByteSpan(**bytes)) : Result();
        }
    }

    void SetBody(ByteSpan body);

    std::uint16_t _id;
    const TypeInfo* _messageType;
    int _bodySize = 0;
    SegmentLease _bytes;
};

/// One message as bytes, without a package around it.
namespace NetMessageSerializer {

inline constexpr int MaxBufferSize = NetPackage::MaxBufferSize;

/// A longer encoding than `MaxBufferSize` throws.
SegmentLease Serialize(MessageRef message);

template <class T>
T Deserialize(ByteSpan bytes) {
    return MessageSerializer::Instance().Deserialize<T>(bytes);
}

} // namespace NetMessageSerializer

} // namespace Wallkeep::Network
