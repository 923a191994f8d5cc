#include "network/kcp/byte_array_owner_pool.h"

#include <algorithm>

namespace Wallkeep::Network {

ByteArrayOwner IBufferOwnerProvider::RentCopy(ByteSpan bytes) {
    ByteArrayOwner owner = RentBufferOwner(static_cast<int>(bytes.size()));
    std::ranges::copy(bytes, owner->begin());
    return owner;
}

ByteArrayOwner ByteArrayOwnerPool::RentBufferOwner(int size) {
    return ByteArrayOwner(ByteArrayPool::Instance().RentSegment(size));
}

} // namespace Wallkeep::Network
