#pragma once

#include <cstdint>
#include <typeinfo>

#include "common/pools/poolable_object.h"

namespace Wallkeep::inline Common2 {

/// A pooled class as a value, to rent objects whose class is chosen at run time.
class PoolClass {
public:
    template <class T>
    static const PoolClass& Of() {
        static const PoolClass type(typeid(T), []() -> IPoolableObject* { return new T(); });
        return type;
    }

    const std::type_info& GetType() const { return *_type; }

private:
    friend ObjectPool;

    PoolClass(const std::type_info& type, IPoolableObject* (*create)());

    const std::type_info* _type;
    IPoolableObject* (*_create)();
    /// Classes are numbered as they are first named, so that finding a free queue needs no hashing.
    std::uint32_t _index;
};

} // namespace Wallkeep::inline Common2
