#pragma once

#include <string>
#include <typeinfo>

namespace Wallkeep {

/// A class's name with its namespaces and template arguments, as the compiler spells it.
std::string FullNameOf(const std::type_info& type);

/// A class's name without its namespaces or template arguments, as log lines show it.
std::string SimpleNameOf(const std::type_info& type);

template <class T>
std::string SimpleNameOf() {
    return SimpleNameOf(typeid(T));
}

} // namespace Wallkeep
