/*
 * Turns messages into framed byte arrays and back, enciphering them on request. Outgoing data is
 * serialised into a scratch buffer, copied behind a header by `SetBody` and handed on by `Seal`;
 * incoming data is deciphered or copied, and then checked by `Decode`. Failures on these paths are
 * logged and become an empty package or no value, so a caller tests the result rather than
 * catching. The key is one process-wide value that must be set before the first enciphered
 * package.
 */
#include "network/messages/net_package.h"

#include <algorithm>

#include "base/process_state.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/crypto/aes_transform.h"
#include "network/messages/net_message_manager.h"

namespace Wallkeep::Network {

namespace {

// The id fills bytes 0 to 1, the user id 2 to 5 and the body length 6 to 9, so the body starts at
// 10.
constexpr int UserIdOffset = 2;
constexpr int LengthOffset = 6;

struct PackageKey {
    Bytes Value;
};

// Call it only inside a `catch` block: elsewhere there is no current exception to log.
void LogFailure() {
    Logger::Instance().LogException(std::current_exception());
}

/// Lends the message's encoding to `use`.
void WithSerialized(MessageRef message, FunctionRef<void(ByteSpan)> use) {
    // The lease ends with this function, so `use` must copy whatever it wants to keep of the span.
    const SegmentLease scratch(ByteArrayPool::Instance().RentSegment(NetPackage::MaxBufferSize));
    MemoryStream stream(*scratch);
    MessageSerializer::Instance().Serialize(stream, message.Type, message.Value);
    use(stream.GetBytesBeforePosition());
}

std::optional<SegmentLease> Transform(CipherDirection direction, ByteSpan bytes) {
    try {
        // Built inside the `try`, so that a key the transform rejects also ends as no value
        // instead of a throw.
        AesTransform transform(direction, ProcessWide<PackageKey>::Get().Value, CipherMode::ECB);
        return SegmentLease(TransformFinalBlockByPool(transform, bytes));
    } catch (...) {
        LogFailure();
        return std::nullopt;
    }
}

} // namespace

NetPackage::NetPackage(std::uint16_t id, int userId)
    : UserId(userId), _id(id), _messageType(NetMessageManager::Instance().GetTypeById(id)) {}

std::optional<NetPackage> NetPackage::FromBytes(ByteSpan bytes, bool decrypt) {
    // The plain path copies too, because the package owns its array and the received buffer
    // belongs to the caller.
    auto plain = decrypt ? Decrypt(bytes) : SegmentLease(ToArrayByPool(bytes));
    if (!plain) {
        return std::nullopt;
    }
    try {
        return Decode(std::move(*plain));
    } catch (...) {
        LogFailure();
        return std::nullopt;
    }
}

NetPackage NetPackage::FromMessageBytes(std::uint16_t id, ByteSpan messageBytes) {
    const TypeInfo* type = NetMessageManager::Instance().GetTypeById(id);
    if (!type) {
        throw ArgumentException(Format("No message class has the id {0}.", id));
    }
    // The id is looked up again from the class, and the user id is 0.
    return Encode(type->GetId(), messageBytes, 0);
}

std::optional<SegmentLease> NetPackage::Encrypt(ByteSpan bytes) {
    return Transform(CipherDirection::Encrypt, bytes);
}

std::optional<SegmentLease> NetPackage::Decrypt(ByteSpan bytes) {
    return Transform(CipherDirection::Decrypt, bytes);
}

Bytes NetPackage::GetKey() {
    return ProcessWide<PackageKey>::Get().Value;
}

void NetPackage::SetKey(ByteSpan key) {
    if (key.size() != KeySize) {
        throw ArgumentException(Format("The package key must have {0} bytes.", KeySize));
    }
    ProcessWide<PackageKey>::Get().Value = CopyBytes(key);
}

ByteSpan NetPackage::GetMessageBytes() const {
    // Cut to the stated length because the array may be longer. A 5-byte body makes a package of
    // 15 bytes, which is enciphered as 16; after deciphering, the extra zero stays behind the body
    // and is left out here.
    return GetBytes().empty() ? ByteSpan() : Slice(GetBytes(), HeaderSize, _bodySize);
}

// Needs the array to be in place already. The length field is left alone, since the body does not
// change when a package is passed on.
void NetPackage::Encode() {
    StoreLittleEndian(_id, *_bytes);
    StoreLittleEndian<std::int32_t>(UserId, *_bytes, UserIdOffset);
}

NetPackage NetPackage::Encode(MessageRef message, int userId) {
    NetPackage package(NetMessageManager::Instance().GetIdByType(*message.Type.Id), userId);
    try {
        WithSerialized(message, [&](ByteSpan body) { package.SetBody(body); });
    } catch (...) {
        // Swallowed on purpose: the package goes back without bytes, which `Seal` turns into no
        // value.
        LogFailure();
    }
    return package;
}

NetPackage NetPackage::Encode(const std::type_info& messageType, ByteSpan messageBytes,
                              int userId) {
    NetPackage package(NetMessageManager::Instance().GetIdByType(messageType), userId);
    try {
        package.SetBody(messageBytes);
    } catch (...) {
        LogFailure();
    }
    return package;
}

NetPackage NetPackage::Decode(SegmentLease bytes) {
    // Must come before the loads below, which read the whole header.
    if (bytes->GetCount() < HeaderSize) {
        throw InvalidDataException(Format("{0} bytes are too few for a package.", bytes->size()));
    }
    NetPackage package(LoadLittleEndian<std::uint16_t>(*bytes),
                       LoadLittleEndian<std::int32_t>(*bytes, UserIdOffset));
    package._bodySize = LoadLittleEndian<std::int32_t>(*bytes, LengthOffset);
    // Subtracting from the real size, instead of adding to the claimed one, cannot overflow for a
    // huge claim. An array of 15 bytes allows bodies of 0 to 5 bytes.
    if (package._bodySize < 0 || package._bodySize > bytes->GetCount() - HeaderSize) {
        throw InvalidDataException(Format("A package of {0} bytes claims a body of {1}.",
                                          bytes->size(), package._bodySize));
    }
    package._bytes = std::move(bytes);
    return package;
}

// Takes the package by value so that the unenciphered case can move its array out without a copy.
std::optional<SegmentLease> NetPackage::Seal(NetPackage package, bool encrypt) {
    if (package.GetBytes().empty()) {
        return std::nullopt;
    }
    return encrypt ? Encrypt(package.GetBytes()) : std::move(package._bytes);
}

void NetPackage::SetBody(ByteSpan body) {
    // The limit is 2097152 - 10 = 2097142 bytes, which also lets the size fit the `int` below. A
    // throw here leaves the package without bytes.
    if (body.size() > MaxBufferSize - HeaderSize) {
        throw ArgumentOutOfRangeException(
            Format("A body of {0} bytes does not fit in a package.", body.size()));
    }
    _bodySize = static_cast<int>(body.size());
    _bytes = SegmentLease(ByteArrayPool::Instance().RentSegment(HeaderSize + _bodySize));
    // Only after the array is rented, because it writes into it.
    Encode();
    StoreLittleEndian<std::int32_t>(_bodySize, *_bytes, LengthOffset);
    std::ranges::copy(body, _bytes->begin() + HeaderSize);
}

SegmentLease NetMessageSerializer::Serialize(MessageRef message) {
    SegmentLease copy;
    // Copied because the scratch buffer goes back to the pool when the call returns.
    WithSerialized(message, [&](ByteSpan bytes) { copy = SegmentLease(ToArrayByPool(bytes)); });
    return copy;
}

} // namespace Wallkeep::Network
