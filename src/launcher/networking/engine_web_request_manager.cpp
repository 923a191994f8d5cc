#include "launcher/networking/engine_web_request_manager.h"

#include "base/task.h"
#include "launcher/common/persistent_component.h"
#include "platform/engine/wait.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain {

namespace {

Task<> Run(Engine::Object* owner, std::shared_ptr<Engine::WebRequest> request,
           EngineWebRequestManager::Completion onCompleted) {
    do {
        co_await Engine::NextFrame(owner);
    } while (!request->IsDone());
    onCompleted(request->GetResult() == Engine::WebResult::Success, request->GetError());
}

} // namespace

EngineWebRequestManager& EngineWebRequestManager::Instance() {
    return PersistentComponent<EngineWebRequestManager>::Get("");
}

void EngineWebRequestManager::StartWebRequest(std::shared_ptr<Engine::WebRequest> request,
                                              Completion onCompleted) {
    Run(this, std::move(request), std::move(onCompleted)).Forget();
}

} // namespace Wallkeep::GameMain
