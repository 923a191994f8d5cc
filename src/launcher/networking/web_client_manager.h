#pragma once

#include "launcher/networking/web_client.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// Runs text requests side by side on the engine's web requests. They end, unanswered, with it.
class WebClientManager final : public Engine::Component, public IWebClient {
public:
    /// Made on first use, and again if it has been destroyed.
    static IWebClient& Instance();

    using IWebClient::Post;

    void Get(const WebRequest& request, Completion completed) override;
    void Post(const WebRequest& request, Completion completed, CancellationToken token) override;
};

} // namespace Wallkeep::GameMain
