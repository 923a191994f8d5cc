#pragma once

#include <cstdint>

#include "common/serialization/command_serializer.h"

namespace Wallkeep::inline Common2 {

/// One player input as it travels: its type's id and its encoded value. Copies share the bytes.
struct Command {
    std::uint16_t Id = 0;
    ByteSegment Bytes;

    /// `T` is the caller's choice: it is not checked against the id.
    template <class T>
    T As() const {
        return CommandSerializer::Deserialize<T>(Bytes);
    }

    static void DescribeFields(FieldTable<Command>& fields);
};

} // namespace Wallkeep::inline Common2
