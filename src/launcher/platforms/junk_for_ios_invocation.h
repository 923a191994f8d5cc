#pragma once

namespace Wallkeep::GameMain::JunkForiOSInvocation {

/// An entry point of the iOS build. It has nothing to do in this one.
inline void Invocke(bool /*isInReview*/) {}

} // namespace Wallkeep::GameMain::JunkForiOSInvocation
