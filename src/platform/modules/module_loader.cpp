/*
 * Brings a signed module into the process and registers its types. `Load` passes the image through
 * verification, a sealed memory file, `dlopen` and the module's entry, in that order, and a
 * failure at any step throws. The order matters because `dlopen` already runs the module's static
 * initialisers.
 */
#include "platform/modules/module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/files.h"
#include "base/format.h"
#include "base/process_state.h"
#include "platform/modules/module_entry.h"
#include "platform/modules/module_signing.h"

namespace Wallkeep::Modules {

namespace {

struct TrustedKey {
    std::string Pem;
};

/// A file that nothing can change, so that what is loaded is what was verified.
int MakeSealedFile(ByteSpan content) {
    constexpr int Seals = F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL;
    const int descriptor = memfd_create("module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (descriptor >= 0 && WriteAll(descriptor, content) &&
        fcntl(descriptor, F_ADD_SEALS, Seals) == 0) {
        return descriptor;
    }
    // Read before `close`, which may overwrite `errno`.
    const std::string reason = std::generic_category().message(errno);
    if (descriptor >= 0) {
        close(descriptor);
    }
    throw ModuleException(Format("The module cannot be put in memory: {0}.", reason));
}

void* OpenSharedObject(ByteSpan content) {
    // The descriptor stays open for good. The system knows a loaded object by its path, and would
    // answer a reused number with the earlier module.
    const int descriptor = MakeSealedFile(content);
    // `RTLD_NOW` resolves every function now, so a symbol that the host lacks fails here and not
    // at its first call.
    void* const library = dlopen(Format("/proc/self/fd/{0}", descriptor).c_str(), RTLD_NOW);
    if (!library) {
        close(descriptor);
        throw ModuleException(Format("The module cannot be loaded: {0}", dlerror()));
    }
    return library;
}

// The entry compares this host's `AbiVersion` with the one compiled into the module. The returned
// info lives in the module's static storage and stays valid because the library is never closed.
const ModuleInfo& Enter(void* library) {
    const auto entry =
        reinterpret_cast<decltype(&WallkeepModuleEntry)>(dlsym(library, "WallkeepModuleEntry"));
    if (!entry) {
        throw ModuleException("The module has no entry.");
    }
    const ModuleInfo* info = entry(AbiVersion);
    if (!info) {
        throw ModuleException(Format("The module was not built for ABI {0}.", AbiVersion));
    }
    return *info;
}

} // namespace

void SetTrustedKey(std::string publicKey) {
    ProcessWide<TrustedKey>::Get().Pem = std::move(publicKey);
}

const TypeModule& Load(ByteSpan signedModule) {
    const ByteSpan sharedObject = Verify(signedModule, ProcessWide<TrustedKey>::Get().Pem);
    const ModuleInfo& info = Enter(OpenSharedObject(sharedObject));

    TypeModule& types = TypeRegistry::Instance().AddModule(info.Name);
    // A module whose types are already registered is not registered again, although its new image
    // stays loaded.
    if (types.GetTypes().empty()) {
        info.RegisterTypes(types);
    }
    return types;
}

} // namespace Wallkeep::Modules
