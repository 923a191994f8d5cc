/*
 * Looks up properties by name in a record's field table and moves their values through `Json`.
 * `GetValue` lets the field write itself into a `Json`. `SetValue` goes the other way, but first
 * passes the value to `ConvertFor`, which chooses a conversion by the property's type. For
 * integers and enumerations, `ToInt64` yields a 64-bit number and `ConvertTo` checks its range, so
 * a failed conversion leaves the object untouched.
 */
#include "common/reflection/property_helper.h"

#include <algorithm>

#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"

namespace Wallkeep::inline Common2 {
namespace {

// At most one sign, then at least one digit: "-12" and "+7" pass, while "-", "1.5" and an empty
// text do not.
bool IsWholeNumber(std::string_view text) {
    text.remove_prefix(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// None when the number does not fit into 64 bits.
std::optional<std::int64_t> ToInt64(const Json& value) {
    switch (value.GetKind()) {
        case ValueKind::Null:
            return 0;
        case ValueKind::Bool:
            return value.As<bool>() ? 1 : 0;
        case ValueKind::Integer:
            return TryParse<std::int64_t>(value.ToString());
        case ValueKind::Real: {
            const double rounded = Round(value.As<double>());
            // The upper bound is excluded because 2^63 is one more than the largest 64-bit
            // integer, while -2^63 is itself representable. A NaN fails both comparisons and gives
            // none.
            const bool fits = rounded >= -0x1p63 && rounded < 0x1p63;
            return fits ? std::optional(TruncateToLong(rounded)) : std::nullopt;
        }
        case ValueKind::String: {
            const auto text = value.As<std::string>();
            // Checking the form first gives text that is no number its own exception; too many
            // digits give none and end as an overflow in `ConvertTo`.
            if (!IsWholeNumber(Trim(text))) {
                throw FormatException(Format("\"{0}\" is not an integer.", text));
            }
            return TryParse<std::int64_t>(text);
        }
        default:
            throw InvalidCastException("A collection cannot be converted to an integer.");
    }
}

template <class Integer>
Json ConvertTo(const Json& value) {
    const std::optional<std::int64_t> number = ToInt64(value);
    // Catches both a number beyond 64 bits and one beyond `Integer`: 300 passes `ToInt64` but not
    // the 0 to 255 of a byte.
    if (!number || !std::in_range<Integer>(*number)) {
        throw OverflowException(Format("{0} does not fit into the property.", value));
    }
    return *number;
}

Json ConvertFor(const ValueType& type, const Json& value) {
    // An enumeration is held to the range of 32 bits, whatever its own width.
    if (type.IsEnum || *type.Id == typeid(std::int32_t)) {
        return ConvertTo<std::int32_t>(value);
    }
    if (*type.Id == typeid(std::int16_t)) {
        return ConvertTo<std::int16_t>(value);
    }
    if (*type.Id == typeid(std::uint8_t)) {
        return ConvertTo<std::uint8_t>(value);
    }
    if (*type.Id == typeid(std::int64_t)) {
        return ConvertTo<std::int64_t>(value);
    }
    // Other types, such as floating-point numbers, texts and the wider unsigned integers, are left
    // to the field's own reader.
    return value;
}

int PositionOf(const RecordInfo& type, std::string_view name) {
    const auto& properties = type.GetProperties();
    // The first match wins, so an own property hides an inherited one of the same name.
    const auto found = std::ranges::find(properties, name, &FieldInfo::GetName);
    return found == properties.end() ? -1 : static_cast<int>(found - properties.begin());
}

} // namespace

int PropertyHelper::IndexOf(RecordRef<const void> object, std::string_view name) {
    return PositionOf(*object.Table, name);
}

const FieldInfo* PropertyHelper::Find(const RecordInfo& type, std::string_view name) {
    const int position = PositionOf(type, name);
    return position < 0 ? nullptr : type.GetProperties()[position];
}

Json PropertyHelper::GetValue(RecordRef<const void> object, std::string_view name) {
    const FieldInfo* property = Find(*object.Table, name);
    if (!property) {
        return nullptr;
    }
    return Json::Write([&](ValueWriter& writer) { property->Write(writer, object.Address); });
}

void PropertyHelper::SetValue(RecordRef<void> object, std::string_view name, const Json& value) {
    // With an unknown name the value is not even converted, so an unsuitable one does not throw
    // either.
    if (const FieldInfo* property = Find(*object.Table, name)) {
        ConvertFor(property->GetType(), value).Read([&](const ValueReader& reader) {
            property->Read(reader, object.Address);
        });
    }
}

bool PropertyHelper::Foreach(const RecordInfo& type, FunctionRef<bool(const FieldInfo&)> visit) {
    return std::ranges::all_of(type.GetProperties(),
                               [&](const FieldInfo* property) { return visit(*property); });
}

bool PropertyHelper::Foreach(RecordRef<const void> object,
                             FunctionRef<bool(const FieldInfo&)> visit) {
    return Foreach(*object.Table, visit);
}

} // namespace Wallkeep::inline Common2
