/*
 * Turns the name that the C++ runtime holds for a type into readable text, whole or cut down to
 * the class's own name.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Wallkeep {

std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `std::free`; where it gives null, the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string SimpleNameOf(const std::type_info& type) {
    std::string name;
    int templateDepth = 0;
    for (const char c : FullNameOf(type)) {
        if (c == '<') {
            ++templateDepth;
        } else if (c == '>') {
            --templateDepth;
        } else if (templateDepth == 0 && c == ':') {
            // `A::Box<B::C>` gives "Box".
            name.clear();
        } else if (templateDepth == 0) {
            name += c;
        }
    }
    return name;
}

} // namespace Wallkeep
