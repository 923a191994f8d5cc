#include "base/enums.h"

#include <algorithm>

#include "base/text.h"

namespace Wallkeep {

void EnumInfo::AddMember(std::string_view& remainingNames, std::int64_t value) {
    const std::string_view name = remainingNames.substr(0, remainingNames.find(','));
    remainingNames.remove_prefix(std::min(name.size() + 1, remainingNames.size()));

    const auto next = std::ranges::find_if(_members, [&](const Member& member) {
        return static_cast<std::uint64_t>(member.Value) > static_cast<std::uint64_t>(value);
    });
    _members.insert(next, {Trim(name), value});
}

std::string EnumInfo::ToString(std::int64_t value) const {
    if (const auto exact = std::ranges::find(_members, value, &Member::Value);
        exact != _members.end()) {
        return std::string(exact->Name);
    }
    std::string names;
    std::int64_t unnamed = value;
    for (auto member = _members.rbegin(); _isFlags && member != _members.rend(); ++member) {
        if (member->Value != 0 && (unnamed & member->Value) == member->Value) {
            unnamed &= ~member->Value;
            names = std::string(member->Name) + (names.empty() ? "" : ", ") + names;
        }
    }
    return unnamed == 0 && !names.empty() ? names : std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    if (const auto number = TryParse<std::int64_t>(text)) {
        return number;
    }
    std::int64_t value = 0;
    for (const std::string_view piece : Split(text, ',')) {
        const std::string_view name = Trim(piece);
        const auto found = std::ranges::find_if(_members, [&](const Member& member) {
            return ignoreCase ? EqualsIgnoreCase(member.Name, name) : member.Name == name;
        });
        if (found == _members.end()) {
            return std::nullopt;
        }
        value |= found->Value;
    }
    return value;
}

} // namespace Wallkeep
