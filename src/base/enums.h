#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Wallkeep {

/// The names of an enumeration's members, as `WALLKEEP_ENUM` or `WALLKEEP_FLAGS` lists them.
class EnumInfo {
public:
    struct Member {
        std::string_view Name;
        std::int64_t Value = 0;
    };

    /// `names` is the comma-separated spelling of `values`. Both texts must be literals.
    template <class E>
    EnumInfo(std::string_view name, bool isFlags, std::string_view names,
             std::initializer_list<E> values)
        : _name(name), _isFlags(isFlags) {
        for (const E value : values) {
            AddMember(names, static_cast<std::int64_t>(value));
        }
    }

    std::string_view GetName() const { return _name; }
    /// In ascending order of the values taken as unsigned; equal values in the order listed.
    const std::vector<Member>& GetMembers() const { return _members; }

    /// The member's name, the names of a flag set joined by ", ", or else the number.
    std::string ToString(std::int64_t value) const;
    /// Accepts a number, a name, or names joined by commas.
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    void AddMember(std::string_view& remainingNames, std::int64_t value);

    std::string_view _name;
    bool _isFlags;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <class E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).ToString(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = DescribeEnum(E{}).Parse(text, ignoreCase);
    if (!value || static_cast<std::int64_t>(static_cast<E>(*value)) != *value) {
        return std::nullopt;
    }
    return static_cast<E>(*value);
}

/// Whether `set` holds at least one of `flags`.
template <class E>
constexpr bool HasAny(E set, E flags) {
    return (ToUnderlying(set) & ToUnderlying(flags)) != 0;
}

/// Whether `set` holds every one of `flags`; true for no flags.
template <class E>
constexpr bool HasAll(E set, E flags) {
    return (ToUnderlying(set) & ToUnderlying(flags)) == ToUnderlying(flags);
}

} // namespace Wallkeep

#define WALLKEEP_DESCRIBE_ENUM(E, isFlags, ...)                                           \
    [[maybe_unused]] inline const ::Wallkeep::EnumInfo& DescribeEnum(E) {                 \
        using enum E;                                                                     \
        static const ::Wallkeep::EnumInfo info(#E, isFlags, #__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                                      \
    }

// NOLINTBEGIN(bugprone-macro-parentheses): an operator cannot stand in parentheses.
#define WALLKEEP_FLAG_OPERATOR(E, op)                                                       \
    [[maybe_unused]] constexpr E operator op(E a, E b) {                                    \
        return static_cast<E>(::Wallkeep::ToUnderlying(a) op(::Wallkeep::ToUnderlying(b))); \
    }                                                                                       \
    [[maybe_unused]] constexpr E& operator op##=(E& a, E b) {                               \
        return a = a op b;                                                                  \
    }
// NOLINTEND(bugprone-macro-parentheses)

/// Names the members of an enumeration that files spell or log lines show. It goes right after the
/// enumeration, in the same namespace: `WALLKEEP_ENUM(Side, Left, Right);`.
#define WALLKEEP_ENUM(E, ...)                     \
    WALLKEEP_DESCRIBE_ENUM(E, false, __VA_ARGS__) \
    static_assert(std::is_enum_v<E>)

/// `WALLKEEP_ENUM` for a set of flags, which also gets the bitwise operators.
#define WALLKEEP_FLAGS(E, ...)                               \
    WALLKEEP_DESCRIBE_ENUM(E, true, __VA_ARGS__)             \
    WALLKEEP_FLAG_OPERATOR(E, |)                             \
    WALLKEEP_FLAG_OPERATOR(E, &)                             \
    WALLKEEP_FLAG_OPERATOR(E, ^)                             \
    [[maybe_unused]] constexpr E operator~(E a) {            \
        return static_cast<E>(~::Wallkeep::ToUnderlying(a)); \
    }                                                        \
    static_assert(std::is_enum_v<E>)
