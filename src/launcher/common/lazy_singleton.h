#pragma once

#include "common/core/singleton.h"

namespace Wallkeep::GameMain {

/// The base of the launcher's services: made once, on first use by any thread, and never replaced.
/// What the application module exchanges is the back end inside a service.
template <class T>
using LazySingleton = Singleton<T>;

} // namespace Wallkeep::GameMain
