#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep::GameMain {

/// A version of three numbers, ordered by the first that differs.
struct ShortVersion {
    /// Never fails: a missing or unreadable part is 0, and parts after the third are ignored.
    static ShortVersion Parse(std::string_view text);
    /// Reads as `Parse` does, but is none where `Parse` would take a number for 0 because it does
    /// not read ("", "1..2", "99999999999999999999") or read one below 0 ("-1").
    static std::optional<ShortVersion> TryParse(std::string_view text);

    constexpr ShortVersion() = default;
    constexpr ShortVersion(int major, int minor, int revision)
        : Major(major), Minor(minor), Revision(revision) {}
    explicit ShortVersion(std::string_view text) : ShortVersion(Parse(text)) {}

    /// -1, 0 or 1.
    constexpr int CompareTo(ShortVersion other) const { return (*this > other) - (*this < other); }
    /// `CompareTo` without the revision.
    constexpr int CompareMainVerTo(ShortVersion other) const {
        return CompareTo({other.Major, other.Minor, Revision});
    }

    /// "1.2.0".
    std::string ToString() const;

    constexpr std::strong_ordering operator<=>(const ShortVersion&) const = default;

    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};

} // namespace Wallkeep::GameMain

template <>
struct std::hash<Wallkeep::GameMain::ShortVersion> {
    std::size_t operator()(Wallkeep::GameMain::ShortVersion version) const {
        constexpr std::size_t Radix = 1021;
        return (version.Major * Radix + version.Minor) * Radix + version.Revision;
    }
};
