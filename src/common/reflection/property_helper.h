#pragma once

#include <string_view>
#include <type_traits>

#include "base/json.h"
#include "common/reflection/attribute_helper.h"

namespace Wallkeep::inline Common2 {

/// An object with the field table of its run-time class, where that class is registered, and
/// otherwise of its static one. `Void` is `void` or `const void`.
template <class Void>
struct RecordRef {
    template <DescribedRecord T>
    RecordRef(T& object) : Table(&RecordOf<std::remove_const_t<T>>()), Address(&object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* type = TypeRegistry::Instance().Find(typeid(object))) {
                Table = type->GetRecord();
                Address = dynamic_cast<Void*>(&object);
            }
        }
    }

    const RecordInfo* Table;
    Void* Address;
};

/// Reaches a record's properties by their exact names. An unknown name is never an error.
namespace PropertyHelper {

/// Own properties come first, then inherited ones; -1 when there is none of that name.
int IndexOf(RecordRef<const void> object, std::string_view name);
const FieldInfo* Find(const RecordInfo& type, std::string_view name);

/// Null for an unknown name.
Json GetValue(RecordRef<const void> object, std::string_view name);

/// For an enumeration, a byte or a signed integer of 16 to 64 bits, a text is parsed and a real
/// number is rounded half to even; what does not fit throws `OverflowException`.
void SetValue(RecordRef<void> object, std::string_view name, const Json& value);

template <class TAttribute>
const TAttribute* GetAttribute(RecordRef<const void> object, std::string_view name) {
    const FieldInfo* property = Find(*object.Table, name);
    return property ? GetPropertyAttributeHelper<TAttribute>::GetAttribute(*property) : nullptr;
}

/// Visits until `visit` returns false, and tells whether it reached the end.
bool Foreach(const RecordInfo& type, FunctionRef<bool(const FieldInfo&)> visit);
bool Foreach(RecordRef<const void> object, FunctionRef<bool(const FieldInfo&)> visit);

} // namespace PropertyHelper
} // namespace Wallkeep::inline Common2
