#pragma once

#include <cstdint>

namespace Wallkeep::inline Common2 {

/// Marks a network message type with its message id.
struct NetMessageAttribute {
    explicit NetMessageAttribute(std::uint16_t id) : Id(id) {}

    std::uint16_t Id;
};

} // namespace Wallkeep::inline Common2
