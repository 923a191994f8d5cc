#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 text. None depends on the locale; letter case and blanks are ASCII's.
namespace Wallkeep {

std::string_view Trim(std::string_view text);

/// Keeps empty pieces, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Malformed input becomes U+FFFD, in both directions.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

/// A name from content as a message shows it: whole up to `MostShownBytes`, and past that cut at a
/// character's start and followed by its length, so that a name of megabytes makes a short line.
/// It adds no quotes, which are the message's own.
struct ShownName {
    static constexpr std::size_t MostShownBytes = 80;

    std::string_view Text;

    std::string ToString() const;
};

/// The names among `candidates` that `wanted` was most likely meant to be: those fewest edits away
/// (a letter written, dropped, changed or two swapped; letter case costs nothing), nearest first
/// and in the candidates' order among equals, at most `most` of them. A candidate more edits away
/// than a third of the longer of the two names, or than 1 for short names, is no likely meaning.
/// `wanted` itself, where it is a candidate, is not listed; a candidate that differs from it only
/// in letter case is listed alone.
std::vector<std::string_view> NearestNames(std::string_view wanted,
                                           std::span<const std::string_view> candidates,
                                           std::size_t most = 3);

/// Joins names as a message offers them: "Blood", "Blood or Bleed", "A, B or C".
std::string JoinChoices(std::span<const std::string_view> names);

/// "a" or "an", as English writes it before `word`: "an ActorType", "a GameType".
std::string_view IndefiniteArticle(std::string_view word);

/// What a message adds after a name that is none of `choices`: the names that it was likely meant
/// to be, `near`, as "; did you mean A or B?"; without those, when there are at most `mostListed`
/// choices, all of them, as "; it is one of A, B or C" ("; it can only be A"); else nothing.
std::string OfferChoices(std::span<const std::string_view> near,
                         std::span<const std::string_view> choices, std::size_t mostListed = 0);

/// The end of a message that says `wanted` names none of `candidates`: the offer of the names that
/// it was likely meant to be ("; did you mean A?"), or `otherwise` when none is near.
std::string OfferNearest(std::string_view wanted, std::span<const std::string_view> candidates,
                         std::string_view otherwise = ".");
std::string OfferNearest(std::string_view wanted, std::span<const std::string> candidates,
                         std::string_view otherwise = ".");
/// As `OfferNearest`, for paths ("Templates/Brute"): a candidate in the folder of `wanted` is
/// judged by its last step alone, so that the folder, which they share, brings no stranger near.
/// Only when none of those is near are the others judged whole, and the nearest alone is offered
/// ("Templats/Brute"). A `wanted` that adds a file type to a candidate ("Templates/Brute.json")
/// is offered that candidate; a path into a folder that differs from a candidate only in letter
/// case is offered it with "File names are case-sensitive."
std::string OfferNearestPath(std::string_view wanted, std::span<const std::string_view> candidates,
                             std::string_view otherwise = ".");
std::string OfferNearestPath(std::string_view wanted, std::span<const std::string> candidates,
                             std::string_view otherwise = ".");

/// Reads a decimal number with an optional sign and surrounding blanks; none when the text holds
/// anything else or the number does not fit. For the integer types, `float` and `double`.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// Lets a hash container keyed by `std::string` be searched by `std::string_view`, together with
/// `std::equal_to<>`.
struct StringHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

} // namespace Wallkeep
