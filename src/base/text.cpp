#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/format.h"

namespace Wallkeep {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t Supplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSurrogate(char32_t point) {
    return point >= HighSurrogates && point < SurrogatesEnd;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return Replacement;
    }
    const int tailLength = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = lead & (0x3F >> tailLength);
    for (int i = 0; i < tailLength; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, Supplementary};
    const bool isValid = point >= Smallest[tailLength] && point <= LastCodePoint;
    return isValid && !IsSurrogate(point) ? point : Replacement;
}

void AppendCodePoint(std::string& text, char32_t point) {
    constexpr char32_t LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int tailLength = point < 0x80 ? 0 : point < 0x800 ? 1 : point < Supplementary ? 2 : 3;
    text += static_cast<char>(LeadBits[tailLength] | point >> (6 * tailLength));
    for (int i = tailLength - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = TakeCodePoint(text);
        if (point < Supplementary) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(HighSurrogates + ((point - Supplementary) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (point & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (!IsSurrogate(unit)) {
            AppendCodePoint(bytes, unit);
        } else if (unit < LowSurrogates && next >= LowSurrogates && next < SurrogatesEnd) {
            AppendCodePoint(bytes, Supplementary + ((unit & 0x3FF) << 10 | (next & 0x3FF)));
            ++i;
        } else {
            AppendCodePoint(bytes, Replacement);
        }
    }
    return bytes;
}

std::string ShownName::ToString() const {
    if (Text.size() <= MostShownBytes) {
        return std::string(Text);
    }
    std::size_t end = MostShownBytes;
    // A continuation byte of UTF-8 is 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(Text.substr(0, end)) + "... (" + std::to_string(Text.size()) + " bytes)";
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

namespace {

/// Edits from `a` to `b`, an adjacent swap counting as one; letter case is no difference. Stops
/// counting past `limit`, and then returns `limit + 1`.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t longer = std::max(a.size(), b.size());
    const std::size_t shorter = std::min(a.size(), b.size());
    if (longer - shorter > limit) {
        return limit + 1;
    }
    // Three rows of the table: the one before the last, the last, and the one being filled.
    std::vector<std::size_t> twoBack(b.size() + 1), back(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        back[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        std::size_t rowBest = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
                Lower(a[i - 2]) == Lower(b[j - 1])) {
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
            }
            rowBest = std::min(rowBest, row[j]);
        }
        if (rowBest > limit) {
            return limit + 1;
        }
        std::swap(twoBack, back);
        std::swap(back, row);
    }
    return back[b.size()];
}

} // namespace

std::vector<std::string_view> NearestNames(std::string_view wanted,
                                           std::span<const std::string_view> candidates,
                                           std::size_t most) {
    struct Near {
        std::size_t Distance;
        std::size_t Index;
    };
    std::vector<Near> near;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const std::string_view candidate = candidates[index];
        if (candidate == wanted || candidate.empty()) {
            continue;
        }
        const std::size_t limit =
            std::max<std::size_t>(1, std::max(wanted.size(), candidate.size()) / 3);
        const std::size_t distance = EditDistance(wanted, candidate, limit);
        if (distance <= limit) {
            near.push_back({distance, index});
        }
    }
    std::ranges::stable_sort(near, {}, &Near::Distance);
    std::vector<std::string_view> names;
    for (const Near& candidate : near) {
        const std::string_view name = candidates[candidate.Index];
        // A name that differs only in letter case is what was meant: the others only distract.
        const bool pastCaseOnly = !names.empty() && near.front().Distance == 0;
        if (names.size() == most || (pastCaseOnly && candidate.Distance > 0)) {
            break;
        }
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

std::string JoinChoices(std::span<const std::string_view> names) {
    std::string joined;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0) {
            joined += index + 1 == names.size() ? " or " : ", ";
        }
        joined += names[index];
    }
    return joined;
}

std::string_view IndefiniteArticle(std::string_view word) {
    constexpr std::string_view Vowels = "AEIOUaeiou";
    return !word.empty() && Vowels.find(word.front()) != Vowels.npos ? "an" : "a";
}

std::string OfferChoices(std::span<const std::string_view> near,
                         std::span<const std::string_view> choices, std::size_t mostListed) {
    if (!near.empty()) {
        return "; did you mean " + JoinChoices(near) + "?";
    }
    if (choices.empty() || choices.size() > mostListed) {
        return {};
    }
    return (choices.size() == 1 ? "; it can only be " : "; it is one of ") + JoinChoices(choices);
}

std::string OfferNearest(std::string_view wanted, std::span<const std::string_view> candidates,
                         std::string_view otherwise) {
    const std::vector<std::string_view> near = NearestNames(wanted, candidates);
    return near.empty() ? std::string(otherwise) : OfferChoices(near, candidates);
}

std::string OfferNearest(std::string_view wanted, std::span<const std::string> candidates,
                         std::string_view otherwise) {
    const std::vector<std::string_view> views(candidates.begin(), candidates.end());
    return OfferNearest(wanted, views, otherwise);
}

std::string OfferNearestPath(std::string_view wanted, std::span<const std::string_view> candidates,
                             std::string_view otherwise) {
    const auto folderOf = [](std::string_view path) {
        const std::size_t slash = path.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
    };
    // A path into a folder names a file: one that differs from a candidate only in letter case is
    // surely that candidate, and its author likely thinks that case does not matter.
    if (wanted.find('/') != std::string_view::npos) {
        if (const auto found = std::ranges::find_if(
                candidates,
                [&](std::string_view candidate) { return EqualsIgnoreCase(candidate, wanted); });
            found != candidates.end()) {
            return Format("; did you mean {0}? File names are case-sensitive.", ShownName{*found});
        }
    }
    // A path that names its file with the type that the candidates leave out ("Formations/
    // Wedge.json" for "Formations/Wedge") means the candidate, though many letters away from it.
    if (const std::size_t dot = wanted.rfind('.');
        dot != std::string_view::npos && dot > wanted.rfind('/') + 1) {
        const std::string_view bare = wanted.substr(0, dot);
        if (const auto found = std::ranges::find(candidates, bare); found != candidates.end()) {
            return OfferChoices(std::span(&*found, 1), candidates);
        }
    }
    const std::string_view folder = folderOf(wanted);
    std::vector<std::string_view> leaves;
    std::vector<std::string_view> others;
    for (const std::string_view candidate : candidates) {
        if (folderOf(candidate) == folder) {
            leaves.push_back(candidate.substr(folder.size()));
        } else {
            others.push_back(candidate);
        }
    }
    std::vector<std::string_view> near;
    // A leaf is the end of its path, so the path begins the folder's length before it.
    for (const std::string_view leaf : NearestNames(wanted.substr(folder.size()), leaves)) {
        near.emplace_back(leaf.data() - folder.size(), folder.size() + leaf.size());
    }
    // Whole, the paths share more letters than their names do, so only the nearest is likely.
    if (near.empty()) {
        near = NearestNames(wanted, others, 1);
    }
    return near.empty() ? std::string(otherwise) : OfferChoices(near, candidates);
}

std::string OfferNearestPath(std::string_view wanted, std::span<const std::string> candidates,
                             std::string_view otherwise) {
    const std::vector<std::string_view> views(candidates.begin(), candidates.end());
    return OfferNearestPath(wanted, views, otherwise);
}

} // namespace Wallkeep
