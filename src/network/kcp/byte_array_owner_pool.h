#pragma once

#include "common/core/singleton.h"
#include "common/pools/byte_array_pool.h"

namespace Wallkeep::Network {

/// A buffer that goes back to its pool when its last holder drops it.
using ByteArrayOwner = SegmentLease;

class IBufferOwnerProvider {
public:
    virtual ~IBufferOwnerProvider() = default;

    /// Exactly `size` bytes, of any content.
    virtual ByteArrayOwner RentBufferOwner(int size) = 0;

    ByteArrayOwner RentCopy(ByteSpan bytes);
};

class ByteArrayOwnerPool final : public IBufferOwnerProvider, public Singleton<ByteArrayOwnerPool> {
public:
    ByteArrayOwner RentBufferOwner(int size) override;
};

} // namespace Wallkeep::Network
