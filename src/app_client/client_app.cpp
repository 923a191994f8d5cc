/*
 * Keeps one raw application pointer in process-wide state; readers get null before it is set and
 * after it is cleared.
 */
#include "app_client/client_app.h"

#include "base/process_state.h"

namespace Wallkeep::AppClient {

namespace {

struct InstalledApp {
    IApp* Application = nullptr;
};

} // namespace

IApp* ClientApp::GetApplication() {
    return ProcessWide<InstalledApp>::Get().Application;
}

void ClientApp::SetApplication(IApp* application) {
    ProcessWide<InstalledApp>::Get().Application = application;
}

} // namespace Wallkeep::AppClient
