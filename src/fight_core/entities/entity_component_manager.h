#pragma once

#include <string>
#include <string_view>

#include "common/containers/logic_dictionary.h"
#include "common/core/singleton.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::AppCore {

/// The component classes that defines may name.
class EntityComponentManager : public Singleton<EntityComponentManager> {
public:
    /// Lists what the application's provider reports for `EntityComponentAttribute`. A name that is
    /// listed already throws `ArgumentException`.
    void Start();
    void Stop();

    /// Null for an unknown name.
    const TypeInfo* GetTypeByFullName(std::string_view fullName) const;

private:
    LogicDictionary<std::string, const TypeInfo*> _fullNameTypes;
};

} // namespace Wallkeep::AppCore
