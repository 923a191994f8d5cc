/*
 * Given a float, the std functions would pick their float overloads, so the functions here widen
 * every argument with double{}, a form that rejects narrowing, and cast only the final result back
 * to float.
 */
#include "base/numerics.h"

namespace Wallkeep {

float Sin(float angle) {
    return static_cast<float>(std::sin(double{angle}));
}

float Cos(float angle) {
    return static_cast<float>(std::cos(double{angle}));
}

float Tan(float angle) {
    return static_cast<float>(std::tan(double{angle}));
}

float Asin(float value) {
    return static_cast<float>(std::asin(double{value}));
}

float Acos(float value) {
    return static_cast<float>(std::acos(double{value}));
}

float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(double{base}, double{exponent}));
}

} // namespace Wallkeep
