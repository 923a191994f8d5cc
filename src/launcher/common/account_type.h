#pragma once

#include "base/enums.h"

namespace Wallkeep::GameMain {

/// How a player signs in.
enum class AccountType {
    Default,
    Google,
    Apple,
    Facebook,
    QQ,
    WeiXin,
    Mobile,
    Alipay,
    MobileOneKey
};
WALLKEEP_ENUM(AccountType, Default, Google, Apple, Facebook, QQ, WeiXin, Mobile, Alipay,
              MobileOneKey);

} // namespace Wallkeep::GameMain
