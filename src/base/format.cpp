#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"

namespace Wallkeep {

namespace {

/// Formats can come from downloaded string tables, so no width or precision is taken on trust.
constexpr int LargestCount = 999;

[[noreturn]] void Reject(std::string_view text) {
    throw FormatException(fmt::format("Invalid format \"{}\".", text));
}

int ParseCount(std::string_view text) {
    const auto count = TryParse<int>(text);
    if (!count || *count < -LargestCount || *count > LargestCount) {
        Reject(text);
    }
    return *count;
}

std::size_t DigitsOf(std::string_view style, int whenAbsent) {
    const int digits = style.size() > 1 ? ParseCount(style.substr(1)) : whenAbsent;
    if (digits < 0) {
        Reject(style);
    }
    return digits;
}

bool IsStyle(std::string_view style, std::string_view letter) {
    return EqualsIgnoreCase(style.substr(0, 1), letter);
}

void IncrementLastDigit(std::string& number) {
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) {
        if (*digit == '9') {
            *digit = '0';
        } else if (*digit != '.') {
            ++*digit;
            return;
        }
    }
    number.insert(0, 1, '1');
}

/// Rounds the digits that a reader sees, not the binary value: 1.15f becomes 1.2.
std::string RoundDecimal(std::string number, std::size_t decimals) {
    if (number.find('.') == std::string::npos) {
        number += '.';
    }
    const std::size_t length = number.find('.') + 1 + decimals;
    const bool roundsUp = number.size() > length && number[length] >= '5';
    number.resize(length, '0');
    if (roundsUp) {
        IncrementLastDigit(number);
    }
    if (decimals == 0) {
        number.pop_back();
    }
    return number;
}

template <class Real>
std::string RealToString(Real value, std::string_view style) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    if (style.empty()) {
        return ToUpper(fmt::format("{}", value));
    }
    if (!IsStyle(style, "F")) {
        Reject(style);
    }
    char digits[400];
    char* const end =
        std::to_chars(digits, std::end(digits), std::abs(value), std::chars_format::fixed).ptr;
    const std::string magnitude = RoundDecimal({digits, end}, DigitsOf(style, 2));
    const bool isZero = magnitude.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? "-" + magnitude : magnitude;
}

/// Splits "head<separator>tail", leaving the head in `text`.
std::string_view TakeTail(std::string_view& text, char separator) {
    const std::size_t at = std::min(text.find(separator), text.size());
    const std::string_view tail = text.substr(std::min(at + 1, text.size()));
    text = text.substr(0, at);
    return tail;
}

std::string FillPlaceholder(std::string_view placeholder, std::initializer_list<FormatArg> args) {
    const std::string_view style = TakeTail(placeholder, ':');
    const std::string_view widthText = TakeTail(placeholder, ',');
    const auto index = static_cast<std::size_t>(ParseCount(placeholder));
    if (index >= args.size()) {
        Reject(placeholder);
    }
    const std::string text = args.begin()[index].ToString(style);
    if (widthText.empty()) {
        return text;
    }
    const int width = ParseCount(widthText);
    const std::size_t length = ToUtf16(text).size();
    const std::string padding(std::max<std::size_t>(std::abs(width), length) - length, ' ');
    return width < 0 ? text + padding : padding + text;
}

/// What is wrong with the placeholder `{inner}`, which `FillPlaceholder` refuses.
std::string DescribePlaceholderMistake(std::string_view inner,
                                       std::initializer_list<FormatArg> args) {
    std::string_view index = inner;
    const std::string_view style = TakeTail(index, ':');
    const std::string_view width = TakeTail(index, ',');
    const auto number = TryParse<int>(index);
    if (!number) {
        return "names no value: a placeholder is the number of a value, as {0}; write {{ and }} "
               "for braces";
    }
    if (*number < 0 || static_cast<std::size_t>(*number) >= args.size()) {
        return Format("names value {0}, which the text is not given", index);
    }
    if (const auto count = TryParse<int>(width); !width.empty() && !count) {
        return Format("has the width '{0}', which is no number", width);
    } else if (count && std::abs(*count) > LargestCount) {
        return Format("has the width {0}, past the largest, {1}", width, LargestCount);
    }
    return Format("has the format '{0}', which is none for this value", style);
}

} // namespace

std::string FormatArg::WriteSigned(std::int64_t value, std::size_t bytes, std::string_view style) {
    const auto bits = static_cast<std::uint64_t>(value);
    if (IsStyle(style, "X")) {
        return WriteUnsigned(bits & UINT64_MAX >> (64 - 8 * bytes), style);
    }
    return value < 0 ? "-" + WriteUnsigned(0 - bits, style) : WriteUnsigned(bits, style);
}

std::string FormatArg::WriteUnsigned(std::uint64_t value, std::string_view style) {
    if (style.empty() || IsStyle(style, "D")) {
        return fmt::format("{:0{}}", value, DigitsOf(style, 0));
    }
    if (IsStyle(style, "X")) {
        const std::string digits = fmt::format("{:0{}x}", value, DigitsOf(style, 0));
        return style.front() == 'X' ? ToUpper(digits) : digits;
    }
    if (!IsStyle(style, "F")) {
        Reject(style);
    }
    return RoundDecimal(std::to_string(value), DigitsOf(style, 2));
}

std::string FormatArg::WriteReal(float value, std::string_view style) {
    return RealToString(value, style);
}

std::string FormatArg::WriteReal(double value, std::string_view style) {
    return RealToString(value, style);
}

std::string FormatWith(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            result += format[++i];
        } else {
            const std::size_t close = format.find('}', i);
            if (c == '}' || close == std::string_view::npos) {
                Reject(format);
            }
            result += FillPlaceholder(format.substr(i + 1, close - i - 1), args);
            i = close;
        }
    }
    return result;
}

std::string DescribeFormatMistake(std::string_view format, std::initializer_list<FormatArg> args) {
    try {
        FormatWith(format, args);
        return {};
    } catch (const FormatException&) {
        // Found below, in the order in which `FormatWith` reads the text.
    }
    constexpr std::size_t MostShown = 24;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == c) {
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i);
        if (c == '}') {
            return "a '}' closes no '{'; write }} for a brace";
        }
        if (close == std::string_view::npos) {
            return "'" + std::string(format.substr(i, MostShown)) +
                   "' opens a placeholder that is never closed; write {{ for a brace";
        }
        const std::string_view inner = format.substr(i + 1, close - i - 1);
        try {
            FillPlaceholder(inner, args);
        } catch (const FormatException&) {
            return "'{" + std::string(inner) + "}' " + DescribePlaceholderMistake(inner, args);
        }
        i = close;
    }
    return "the text cannot be filled";
}

} // namespace Wallkeep
