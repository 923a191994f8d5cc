#pragma once

#include <memory>

#include "common/core/singleton.h"

namespace Wallkeep::AppClient {

class AutoFreeResource;

/// The application's register of auto-free components, to free them when a fight stops, say.
class IAutoFreeResourceManager {
public:
    virtual ~IAutoFreeResourceManager() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Add(AutoFreeResource& resource) = 0;
    virtual void Remove(AutoFreeResource& resource) = 0;
};

/// Forwards to the application's manager, and does nothing until one has been started.
class AutoFreeResourceManager : public Singleton<AutoFreeResourceManager> {
public:
    void Start(std::shared_ptr<IAutoFreeResourceManager> manager);
    void Stop();
    void Add(AutoFreeResource& resource);
    void Remove(AutoFreeResource& resource);

private:
    std::shared_ptr<IAutoFreeResourceManager> _autoFreeResourceManager;
};

} // namespace Wallkeep::AppClient
