#pragma once

#include "base/bytes.h"

namespace Wallkeep::inline Common2 {

/// Data that can be saved and loaded again, at the stream's cursor.
class IStreamPersistAble {
public:
    virtual ~IStreamPersistAble() = default;

    virtual void SaveToStream(MemoryStream& stream) const = 0;
    virtual void LoadFromStream(MemoryStream& stream) = 0;
};

} // namespace Wallkeep::inline Common2
