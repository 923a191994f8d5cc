#pragma once

// Which sanitizers this build runs under, for the few places that must work around them.

#if defined(__SANITIZE_ADDRESS__)
#define WALLKEEP_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WALLKEEP_ADDRESS_SANITIZER
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define WALLKEEP_THREAD_SANITIZER
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define WALLKEEP_THREAD_SANITIZER
#endif
#endif

namespace Wallkeep {

#ifdef WALLKEEP_ADDRESS_SANITIZER
inline constexpr bool IsAddressSanitized = true;
#else
inline constexpr bool IsAddressSanitized = false;
#endif

} // namespace Wallkeep
