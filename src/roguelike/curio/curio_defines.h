#pragma once

#include <memory>
#include <string_view>

#include "common/core/logger.h"
#include "common/defines/define_manager.h"

// How curios find the defines that their content names.
namespace Wallkeep::DuruderuzOdov::CurioDefines {

/// Null for a name that no define of the type has, which is logged by the name alone. Only the
/// type's own file is read. An empty name is no error.
template <class TDefine>
std::shared_ptr<const TDefine> Find(std::string_view name) {
    DefineManager& defines = DefineManager::Instance();
    if (!name.empty() && !defines.IsDefine<TDefine>(name)) {
        Logger::Instance().LogError("The define name is not found: {0}", name);
        return nullptr;
    }
    return defines.GetDefine<TDefine>(name);
}

} // namespace Wallkeep::DuruderuzOdov::CurioDefines
