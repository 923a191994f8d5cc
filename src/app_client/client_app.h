#pragma once

#include "base/event.h"

namespace Wallkeep::AppClient {

/// The running application, as the libraries see it. The application module raises the events.
class IApp {
public:
    virtual ~IApp() = default;

    /// Once for each engine frame.
    Event<IApp&> OnUpdate;
    Event<IApp&> OnBeforeExit;
    Event<IApp&> OnAfterExit;
    Event<IApp&, bool> OnFocusChanged;
};

namespace ClientApp {

/// Null until the application module has set it.
IApp* GetApplication();
/// The application stays its caller's, who sets null before deleting it.
void SetApplication(IApp* application);

} // namespace ClientApp

} // namespace Wallkeep::AppClient
