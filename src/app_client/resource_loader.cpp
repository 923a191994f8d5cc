/*
 * Holds one raw loader pointer in process-wide state. `Instance` checks it on each call and throws
 * when it is null, while `Find` hands the null back to callers that can do without.
 */
#include "app_client/resource_loader.h"

#include "base/checks.h"
#include "base/process_state.h"

namespace Wallkeep::AppClient {

namespace {

struct InstalledLoader {
    IResourceLoader* Loader = nullptr;
};

} // namespace

IResourceLoader& ResourceLoader::Instance() {
    return Require(ProcessWide<InstalledLoader>::Get().Loader, "The resource loader");
}

IResourceLoader* ResourceLoader::Find() {
    return ProcessWide<InstalledLoader>::Get().Loader;
}

void ResourceLoader::SetInstance(IResourceLoader* loader) {
    ProcessWide<InstalledLoader>::Get().Loader = loader;
}

} // namespace Wallkeep::AppClient
