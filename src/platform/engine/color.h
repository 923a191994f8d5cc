/*
 * Holds a colour as four floats, with constants for common ones and a parser for text. The
 * channels are neither clamped nor checked here, so keeping them from 0 to 1 is up to whoever sets
 * them.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Wallkeep {

template <class T>
class FieldTable;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    static void DescribeFields(FieldTable<Color>& fields);

    // Declared here and defined after the struct, because a constexpr member of type Color needs
    // the complete type.
    static const Color Clear;
    static const Color Black;
    static const Color Gray;
    static const Color White;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Yellow;

    // Without arguments the colour equals Clear, while the constructor with three channels makes
    // it opaque.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name, in either case.
    static std::optional<Color> TryParseHtml(std::string_view text);

    bool operator==(const Color&) const = default;

    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;
};

inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
// Differs from the parsed name "green", which is 008000; the name "lime" gives this value.
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f};

} // namespace Wallkeep
