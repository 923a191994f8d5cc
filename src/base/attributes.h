#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Wallkeep {

/// The metadata records on a type, a field or a method. Any class can be such a record.
class Attributes {
public:
    template <class Attribute>
    void Add(Attribute attribute) {
        Add(typeid(Attribute), std::make_shared<Attribute>(std::move(attribute)));
    }
    void Add(const std::type_info& kind, std::shared_ptr<const void> attribute);

    /// Null when there is none. Several of the kind throw `InvalidOperationException`.
    template <class Attribute>
    const Attribute* Find() const {
        return static_cast<const Attribute*>(Find(typeid(Attribute)));
    }
    const void* Find(const std::type_info& kind) const;

private:
    struct Entry {
        const std::type_info* Kind = nullptr;
        std::shared_ptr<const void> Attribute;
    };

    std::vector<Entry> _entries;
};

} // namespace Wallkeep
