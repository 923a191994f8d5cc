/*
 * Keeps the process's one Java environment in a slot that owns it: InstallJava fills or replaces
 * it, and FindJava lends a plain pointer, null while empty.
 */
#include "platform/native/java.h"

#include "base/exception.h"
#include "base/process_state.h"

namespace Wallkeep::Native {

namespace {

struct Installed {
    std::shared_ptr<IJavaEnvironment> Java;
};

} // namespace

IJavaEnvironment* FindJava() {
    return ProcessWide<Installed>::Get().Java.get();
}

void InstallJava(std::shared_ptr<IJavaEnvironment> java) {
    ProcessWide<Installed>::Get().Java = std::move(java);
}

void ThrowWrongJavaKind() {
    throw InvalidCastException("The Java value is of another kind.");
}

} // namespace Wallkeep::Native
