/*
 * Passes each call on to the one shared manager that `Start` installs. Before that, `Stop`, `Add`
 * and `Remove` fall through without effect, so components may call them at any time.
 */
#include "app_client/auto_free_resource_manager.h"

#include <utility>

#include "base/checks.h"

namespace Wallkeep::AppClient {

void AutoFreeResourceManager::Start(std::shared_ptr<IAutoFreeResourceManager> manager) {
    // Stored before the check, so a null argument replaces an earlier manager before `Require`
    // rejects it.
    _autoFreeResourceManager = std::move(manager);
    Require(_autoFreeResourceManager, "The auto-free resource manager").Start();
}

void AutoFreeResourceManager::Stop() {
    if (_autoFreeResourceManager) {
        _autoFreeResourceManager->Stop();
    }
}

void AutoFreeResourceManager::Add(AutoFreeResource& resource) {
    if (_autoFreeResourceManager) {
        _autoFreeResourceManager->Add(resource);
    }
}

void AutoFreeResourceManager::Remove(AutoFreeResource& resource) {
    if (_autoFreeResourceManager) {
        _autoFreeResourceManager->Remove(resource);
    }
}

} // namespace Wallkeep::AppClient
