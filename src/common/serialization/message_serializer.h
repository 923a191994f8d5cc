#pragma once

#include <memory>

#include "base/bytes.h"
#include "base/record.h"
#include "common/core/singleton.h"

namespace Wallkeep::inline Common2 {

/// Encodes anything that has a `Codec` as MessagePack. The application supplies it, and it must be
/// safe for concurrent use.
class IMessageSerializer {
public:
    virtual ~IMessageSerializer() = default;

    /// Writes at the stream's position.
    virtual void Serialize(MemoryStream& stream, const ValueType& type, const void* message) = 0;
    /// `bytes` is exactly one encoding, or `InvalidDataException` is thrown. The message keeps no
    /// reference to them.
    virtual void Deserialize(ByteSpan bytes, const ValueType& type, void* message) = 0;

    template <class T>
    void Serialize(MemoryStream& stream, const T& message) {
        Serialize(stream, ValueTypeOf<T>, &message);
    }

    template <class T>
    Bytes Serialize(const T& message) {
        MemoryStream stream;
        Serialize(stream, message);
        return CopyBytes(stream.GetBytes());
    }

    template <class T>
    T Deserialize(ByteSpan bytes) {
        T message{};
        Deserialize(bytes, ValueTypeOf<T>, &message);
        return message;
    }
};

/// Forwards to the serializer that the application installs at start-up, and throws until then.
class MessageSerializer final : public IMessageSerializer, public Singleton<MessageSerializer> {
public:
    using IMessageSerializer::Deserialize;
    using IMessageSerializer::Serialize;

    void SetSerializer(std::shared_ptr<IMessageSerializer> serializer);

    void Serialize(MemoryStream& stream, const ValueType& type, const void* message) override;
    void Deserialize(ByteSpan bytes, const ValueType& type, void* message) override;

private:
    std::shared_ptr<IMessageSerializer> _messageSerializer;
};

} // namespace Wallkeep::inline Common2
