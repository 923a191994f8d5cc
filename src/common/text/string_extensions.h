#pragma once

#include <string>
#include <string_view>

namespace Wallkeep::inline Common2 {

/// In `wildcard`, `?` stands for one character and `*` for any run of them, possibly empty.
bool WildcardMatch(std::string_view wildcard, std::string_view text, bool ignoreCase = false);

/// Replaces each character outside the basic plane (an emoji, say), and each encoded surrogate that
/// has no partner.
std::string RemoveSurrogatePairs(std::string_view text, std::string_view replacement = {});

} // namespace Wallkeep::inline Common2
