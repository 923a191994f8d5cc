#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::BaseTypes::StringExtensions {

/// Replaces each key by its value's text, in the map's order, so a later key is also found in an
/// earlier value. An empty key matches nothing.
template <class Map = std::initializer_list<std::pair<std::string_view, FormatArg>>>
std::string ReplaceWithPlaceholders(std::string text, const Map& placeholders) {
    for (const auto& [key, value] : placeholders) {
        if (!std::string_view(key).empty()) {
            text = ReplaceAll(text, key, FormatArg(value).ToString(""));
        }
    }
    return text;
}

} // namespace Wallkeep::BaseTypes::StringExtensions
