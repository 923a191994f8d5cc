/*
 * Reads a birthday from fixed positions in an identity number, whose length is counted in UTF-16
 * units.
 */
#include "common/text/id_card.h"

#include "base/text.h"

namespace Wallkeep::inline Common2 {

bool IdCard::CheckValid(std::string_view idCard) {
    constexpr std::size_t Length = 18;
    return ToUtf16(idCard).size() == Length;
}

std::optional<DateTime> IdCard::GetBirthday(std::string_view idCard) {
    if (!CheckValid(idCard)) {
        return std::nullopt;
    }
    // The length check comes first because `substr` throws when it starts beyond the end.
    const std::u16string characters = ToUtf16(idCard);
    const auto numberAt = [&](std::size_t start, std::size_t length) {
        return TryParse<int>(ToUtf8(characters.substr(start, length))).value_or(0);
    };
    // The date is eight digits from index 6: "19900307" gives 1990, 3 and 7.
    const int year = numberAt(6, 4);
    const int month = numberAt(10, 2);
    const int day = numberAt(12, 2);
    if (!DateTime::IsValidDate(year, month, day)) {
        return std::nullopt;
    }
    return DateTime(year, month, day);
}

} // namespace Wallkeep::inline Common2
