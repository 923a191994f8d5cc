#pragma once

#include <memory>
#include <string_view>

#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"

// How curios find the defines that their content names.
namespace Wallkeep::DuruderuzOdov::CurioDefines {

/// Null for a name that no define of the type has, which is logged with the name and `file`, the
/// type's own file, unless the content check has reported it where it is written. Only that file
/// is read. An empty name is no error.
template <class TDefine>
std::shared_ptr<const TDefine> Find(std::string_view name, std::string_view file) {
    DefineManager& defines = DefineManager::Instance();
    if (!name.empty() && !defines.IsDefine<TDefine>(name)) {
        if (!ContentReferences::Instance().WasReported(name, typeid(TDefine))) {
            SayContentErrorOnce("The define name is not found: {0}: {1} has no such define.", name,
                                file);
        }
        return nullptr;
    }
    return defines.GetDefine<TDefine>(name);
}

} // namespace Wallkeep::DuruderuzOdov::CurioDefines
