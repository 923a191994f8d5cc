#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace Wallkeep::Engine {
class WebRequest;
}

namespace Wallkeep::GameMain {

/// Sees prepared requests through to their end.
class EngineWebRequestManager final : public Engine::Component {
public:
    using Completion = std::function<void(bool success, const std::string& error)>;

    static EngineWebRequestManager& Instance();

    /// Calls back in a later frame, and then lets go of the request and its download handler, also
    /// when the callback throws.
    void StartWebRequest(std::shared_ptr<Engine::WebRequest> request, Completion onCompleted);
};

} // namespace Wallkeep::GameMain
