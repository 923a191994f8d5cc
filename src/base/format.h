#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/enums.h"
#include "base/exception.h"

namespace Wallkeep {

/// One borrowed argument of `Format`: text, a number, a bool, an enumeration, a caught exception or
/// any value with a `ToString()` member.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : _value(&value), _write(&WriteValue<T>) {}

    /// `style` is what follows the colon of a placeholder.
    std::string ToString(std::string_view style) const { return _write(_value, style); }

private:
    static std::string WriteSigned(std::int64_t value, std::size_t bytes, std::string_view style);
    static std::string WriteUnsigned(std::uint64_t value, std::string_view style);
    static std::string WriteReal(float value, std::string_view style);
    static std::string WriteReal(double value, std::string_view style);

    template <class T>
    static std::string WriteValue(const void* erased, std::string_view style) {
        const T& value = *static_cast<const T*>(erased);
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return WriteReal(value, style);
        } else if constexpr (std::is_unsigned_v<T>) {
            return WriteUnsigned(value, style);
        } else if constexpr (NamedEnum<T>) {
            return EnumName(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return WriteSigned(static_cast<std::int64_t>(value), sizeof(T), style);
        } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
            return Wallkeep::ToString(value);
        } else {
            return value.ToString();
        }
    }

    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

/// `Format` for arguments that are already collected.
std::string FormatWith(std::string_view format, std::initializer_list<FormatArg> args);

/// Replaces each `{index[,width][:style]}` by that argument, whatever the locale; `{{` and `}}` are
/// braces. A negative width pads on the right. The styles are `F2` (fixed point, a half rounds away
/// from zero), `D3` (zero-padded) and `X2` or `x2` (hexadecimal). A malformed placeholder or a
/// missing argument throws `FormatException`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, {FormatArg(args)...});
}

/// What `FormatWith(format, args)` refuses, in the words of the text's author: "'{5}' names value
/// 5, which the text is not given". Empty when it fills the text.
std::string DescribeFormatMistake(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace Wallkeep
