/*
 * Reads values of the expected type from a `ValueReader` and reports a bad one with the path that
 * leads to it. The `Read` methods check the kind, convert where nothing is lost in kind or range,
 * and otherwise throw through `Fail`. Arrays and maps pass their contents to a visitor; when it
 * throws, `RethrowAt` puts a step before the path, which thus grows from the inside outwards. The
 * path for unknown keys is built the other way, by a `PathStep` around each visit.
 */
#include "base/value_io.h"

#include <algorithm>
#include <cmath>

#include "base/enums.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep {
namespace {

constexpr std::string_view OutOfRange = "the number is out of range";

/// Collects the path to the bad value as it leaves each array and map around it.
struct InvalidMemberException : InvalidDataException {
    // The base class is initialised first, so the message is put together before `path` and
    // `problem` are moved from.
    InvalidMemberException(std::string path, std::string problem, std::exception_ptr inner)
        : InvalidDataException(path + ": " + problem, std::move(inner)),
          Path(std::move(path)),
          Problem(std::move(problem)) {}

    std::string Path;
    std::string Problem;
};

std::string_view NameOf(ValueKind kind) {
    // The kind's number is the index here, so the entries must keep the order of `ValueKind`.
    constexpr std::string_view Names[] = {"null",          "a boolean", "an integer",
                                          "a real number", "a string",  "bytes",
                                          "an array",      "an object", "an extension"};
    return Names[ToUnderlying(kind)];
}

/// Adds a step to a listener's path while a member or element is read.
class PathStep {
public:
    PathStep(std::string& path, std::string_view step) : _path(path), _length(path.size()) {
        // An index joins without a dot, as does the first step: "Buffs", "[2]" and "Name" make
        // "Buffs[2].Name".
        if (!path.empty() && !step.starts_with('[')) {
            path += '.';
        }
        path += step;
    }
    PathStep(const PathStep&) = delete;
    // Cutting back to the old length also happens when the visit throws. Steps must end in the
    // reverse order of their start, as nested scopes do.
    ~PathStep() { _path.resize(_length); }

private:
    std::string& _path;
    std::size_t _length;
};

/// An enumeration with no more values than this lists them all when a value is none of them.
constexpr std::size_t MostListedValues = 8;

/// '"Monstr" is not an ActorType; did you mean Monster?': the piece of `text` that names no
/// value (a set of flags is written as names joined by commas), and the values that it was likely
/// meant to be, or all of them when they are few. Only values from `min` to `max` are offered.
std::string DescribeNotAValue(const EnumInfo& names, std::string_view text, bool ignoreCase,
                              std::int64_t min, std::int64_t max) {
    std::vector<std::string_view> values;
    for (const EnumInfo::Member& member : names.GetMembers()) {
        if (member.Value >= min && member.Value <= max) {
            values.push_back(member.Name);
        }
    }
    // The whole text stays the culprit when it is a number, or when each piece is a known name but
    // the value is refused for its range.
    std::string_view wrong = text;
    if (!TryParse<std::int64_t>(text)) {
        for (const std::string_view piece : Split(text, ',')) {
            const std::string_view name = Trim(piece);
            const auto isValue = [&](const EnumInfo::Member& member) {
                return ignoreCase ? EqualsIgnoreCase(member.Name, name) : member.Name == name;
            };
            if (std::ranges::none_of(names.GetMembers(), isValue)) {
                // The first unknown piece is the one reported: "Blood, Bleeed" complains of
                // "Bleeed" if "Blood" is a value.
                wrong = name;
                break;
            }
        }
    }
    return Format("\"{0}\" is not {1} {2}{3}", ShownName{wrong}, IndefiniteArticle(names.GetName()),
                  names.GetName(),
                  OfferChoices(NearestNames(wrong, values), values, MostListedValues));
}

/// The fields that a key names with a word more or less around them ("ActorName" for "Actor", as
/// another file spells the field), where none is a letter or two away: those with the fewest
/// letters more or less first, and no more of them than a near name offers. A field or key of
/// fewer letters than `ShortestPart` is passed over: it would be found in too many names.
std::vector<std::string_view> FieldsWithinKey(std::string_view key,
                                              std::span<const std::string_view> fields) {
    constexpr std::size_t ShortestPart = 4;
    constexpr std::size_t MostOffered = 3;
    const std::string lowerKey = ToLower(key);
    std::vector<std::string_view> within;
    for (const std::string_view field : fields) {
        const std::string lowerField = ToLower(field);
        const std::string_view shorter =
            lowerField.size() < lowerKey.size() ? lowerField : lowerKey;
        const std::string_view longer = lowerField.size() < lowerKey.size() ? lowerKey : lowerField;
        // For the key "ActorName", "Actor" and "Name" both qualify, while "Id" is too short. A
        // field that equals the key but for letter case is left out.
        if (shorter.size() >= ShortestPart && shorter != longer &&
            (longer.starts_with(shorter) || longer.ends_with(shorter))) {
            within.push_back(field);
        }
    }
    const auto letterDifference = [&](std::string_view field) {
        return field.size() > key.size() ? field.size() - key.size() : key.size() - field.size();
    };
    // The sort is stable, so fields with equal differences keep their given order. For
    // "ActorName", "Actor" (4 letters fewer) comes before "Name" (5 fewer).
    std::ranges::stable_sort(within, {}, letterDifference);
    if (within.size() > MostOffered) {
        within.resize(MostOffered);
    }
    return within;
}

} // namespace

// Call this only while an exception is being handled, since the bare `throw` fetches that
// exception to sort it by type. The most derived type must be caught first, or a path already
// collected would be taken for part of the problem.
void RethrowAt(const std::string& step) {
    try {
        throw;
    } catch (const InvalidMemberException& failure) {
        const char* separator = failure.Path.starts_with('[') ? "" : ".";
        // The message is built anew from `Problem`, not from the old message, which already
        // contains the shorter path. Step "[2]" before "Damage" gives "[2].Damage".
        throw InvalidMemberException(step + separator + failure.Path, failure.Problem,
                                     failure.GetInnerException());
    } catch (const InvalidDataException& failure) {
        throw InvalidMemberException(step, failure.GetMessage(), nullptr);
    } catch (const Exception& failure) {
        // An exception of another type is kept as the inner one, so that its type is not lost;
        // outer steps pass it along.
        throw InvalidMemberException(step, failure.GetMessage(), std::current_exception());
    }
}

std::string DescribeUnknownKey(std::string_view place, std::string_view path,
                               std::span<const std::string_view> fields) {
    // The key is what follows the last dot or bracket: "Buffs[2].Nam" is looked up as "Nam".
    const std::size_t keyStart = path.find_last_of(".]");
    const std::string_view key = keyStart == path.npos ? path : path.substr(keyStart + 1);
    std::vector<std::string_view> near = NearestNames(key, fields);
    if (near.empty()) {
        near = FieldsWithinKey(key, fields);
    }
    const std::string where = place.empty() ? std::string(path) : Format("{0}: {1}", place, path);
    if (near.empty()) {
        return Format("{0}: no field of that name, so it is ignored.", where);
    }
    return Format("{0}: no field of that name; did you mean {1}?", where, JoinChoices(near));
}

void UnknownKeyMessages::OnUnknownKey(std::string_view path,
                                      std::span<const std::string_view> fields) {
    _messages.push_back(DescribeUnknownKey(_place, path, fields));
}

bool ValueReader::ReadBool() const {
    if (GetKind() != ValueKind::Bool) {
        FailExpecting("a boolean");
    }
    return GetBool();
}

ValueReader::Integer ValueReader::ReadInteger() const {
    const ValueKind kind = GetKind();
    if (kind == ValueKind::Integer) {
        return GetInteger();
    }
    // NaN differs from itself and so fails this test; an infinity passes it and is stopped by the
    // range check.
    if (kind == ValueKind::Real && std::trunc(GetReal()) == GetReal()) {
        const double value = GetReal();
        // Both limits are exact as `double`. The check must come before the cast, which is
        // undefined for a number that does not fit.
        if (value < -0x1p63 || value >= 0x1p64) {
            Fail(OutOfRange);
        }
        const auto magnitude = static_cast<std::uint64_t>(std::abs(value));
        // `Bits` holds a negative number in two's complement: -3.0 has magnitude 3 and is stored
        // as 2^64 - 3.
        return {value < 0 ? 0 - magnitude : magnitude, value < 0};
    }
    if (IsTextKey()) {
        if (const auto value = TryParse<std::int64_t>(GetString())) {
            return {static_cast<std::uint64_t>(*value), *value < 0};
        }
        // This second attempt is for numbers from 2^63 up, which the signed one refuses.
        if (const auto value = TryParse<std::uint64_t>(GetString())) {
            return {*value, false};
        }
    }
    FailExpecting("an integer");
}

std::int64_t ValueReader::ReadSigned(std::int64_t min, std::int64_t max) const {
    const Integer integer = ReadInteger();
    const auto value = static_cast<std::int64_t>(integer.Bits);
    // A positive number from 2^63 up turns negative in the cast: 2^64 - 1 would pass for -1.
    // Comparing the signs catches it.
    if ((value < 0) != integer.IsNegative || value < min || value > max) {
        Fail(OutOfRange);
    }
    return value;
}

std::uint64_t ValueReader::ReadUnsigned(std::uint64_t max) const {
    const Integer integer = ReadInteger();
    // The sign has to be tested too: the bits of -1 are 2^64 - 1, which the largest `max` would
    // let through.
    if (integer.IsNegative || integer.Bits > max) {
        Fail(OutOfRange);
    }
    return integer.Bits;
}

std::int64_t ValueReader::ReadEnum(const EnumInfo* names, std::int64_t min,
                                   std::int64_t max) const {
    // A number is accepted here without a look at the names; only its range is checked.
    if (!names || GetKind() != ValueKind::String) {
        return ReadSigned(min, max);
    }
    const auto value = names->Parse(GetString(), _options.IgnoreCase);
    if (!value || *value < min || *value > max) {
        Fail(DescribeNotAValue(*names, GetString(), _options.IgnoreCase, min, max));
    }
    return *value;
}

double ValueReader::ReadReal() const {
    const ValueKind kind = GetKind();
    if (kind == ValueKind::Real) {
        return GetReal();
    }
    if (kind != ValueKind::Integer) {
        FailExpecting("a number");
    }
    const Integer integer = GetInteger();
    // The bits of a negative number must pass through the signed type, or -1 would become about
    // 1.8e19.
    return integer.IsNegative ? static_cast<double>(static_cast<std::int64_t>(integer.Bits))
                              : static_cast<double>(integer.Bits);
}

std::string_view ValueReader::ReadString() const {
    // Null reads as empty text.
    return IsNonNull(ValueKind::String) ? GetString() : std::string_view();
}

// Null counts as an array without elements. A failure gets its index just once, whether it comes
// from the visitor or from `VisitElements` itself, for instance while it moves to the next
// element.
void ValueReader::ReadArray(ElementVisitor visit) const {
    if (!IsNonNull(ValueKind::Array)) {
        return;
    }
    std::size_t index = 0;
    bool isPlaced = false;
    try {
        VisitElements([&](const ValueReader& element) {
            try {
                if (UnknownKeyListener* listener = _options.UnknownKeys) {
                    // The step lasts only for this block, so the listener's path is restored
                    // before the handler below runs.
                    const PathStep step(listener->_path, DescribeElement(element, index));
                    visit(element);
                } else {
                    visit(element);
                }
            } catch (const Exception&) {
                // This must be set before `RethrowAt`, which does not return. The outer handler
                // then passes the exception on instead of adding the index a second time.
                isPlaced = true;
                RethrowAt(DescribeElement(element, index));
            }
            ++index;
        });
    } catch (const Exception&) {
        if (isPlaced) {
            throw;
        }
        // `index` counts the elements finished so far: after two good ones, a failure in the walk
        // itself is placed at "[2]".
        RethrowAt(Format("[{0}]", index));
    }
}

std::string ValueReader::DescribeElement(const ValueReader& element, std::size_t index) const {
    std::string_view name;
    // Only an element of the outermost array is shown with its name, as in "[3] 'Brute'". This
    // walks the element's entries apart from the visitor's own reading, so they must allow being
    // visited more than once.
    if (IsRoot() && element.GetKind() == ValueKind::Map) {
        element.VisitEntries([&](const ValueReader& key, const ValueReader& value) {
            if (key.GetKind() == ValueKind::String && key.GetString() == "Name" &&
                value.GetKind() == ValueKind::String) {
                // The walk goes on after a match, so the last of several "Name" entries counts.
                name = value.GetString();
            }
        });
    }
    return name.empty() ? Format("[{0}]", index) : Format("[{0}] '{1}'", index, ShownName{name});
}

void ValueReader::ReadMap(EntryVisitor visit) const {
    if (!IsNonNull(ValueKind::Map)) {
        return;
    }
    // Null has no entries. Unlike in `ReadArray`, a failure of the walk itself, outside a visit,
    // gets no step here.
    VisitEntries([&](const ValueReader& key, const ValueReader& value) {
        try {
            if (UnknownKeyListener* listener = _options.UnknownKeys) {
                const PathStep step(listener->_path, key.DescribeKey());
                visit(key, value);
            } else {
                visit(key, value);
            }
        } catch (const Exception&) {
            RethrowAt(key.DescribeKey());
        }
    });
}

// True for the expected kind and false for null, which callers treat as empty; any other kind
// throws.
bool ValueReader::IsNonNull(ValueKind expected) const {
    const ValueKind kind = GetKind();
    if (kind != expected && kind != ValueKind::Null) {
        FailExpecting(NameOf(expected));
    }
    return kind == expected;
}

std::string ValueReader::DescribeKey() const {
    if (GetKind() == ValueKind::String) {
        return std::string(GetString());
    }
    if (GetKind() == ValueKind::Integer) {
        // The brackets make a number key read like an index, so that 7 after "Levels" gives
        // "Levels[7]".
        return Format("[{0}]", static_cast<std::int64_t>(GetInteger().Bits));
    }
    return Format("[{0}]", NameOf(GetKind()));
}

// This must not return: callers go on as if the value were good, and `ReadInteger` ends in such a
// call without a result.
void ValueReader::Fail(std::string_view problem) const {
    throw InvalidDataException(std::string(problem));
}

void ValueReader::FailExpecting(std::string_view what) const {
    Fail(Format("expected {0}, found {1}", what, NameOf(GetKind())));
}

} // namespace Wallkeep
