#pragma once

#include <string_view>

#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

// Vectors as defines spell them: "1,2.5,3". Missing parts are 0, surplus ones are not read, and a
// part that is no number throws `FormatException`.
namespace Wallkeep::AppCore {

Vector2 ToVector2(std::string_view text);
Vector3 ToVector3(std::string_view text);
/// Whether `ToVector3` reads the text without a throw.
bool IsVector3Text(std::string_view text);
/// What is said of a text that is not: "'x' is not a vector."
inline constexpr std::string_view NotAVector = "is not a vector.";
/// Reads four parts, and drops the fourth.
Vector3 ToVector4(std::string_view text);

} // namespace Wallkeep::AppCore
