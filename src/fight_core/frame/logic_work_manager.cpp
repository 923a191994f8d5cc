#include "fight_core/frame/logic_work_manager.h"

#include "app_client/client_app.h"
#include "base/finally.h"
#include "common/core/logger.h"
#include "fight_core/frame/batch_runner.h"

namespace Wallkeep::AppCore {

LogicWorkManager::LogicWorkManager() = default;
LogicWorkManager::~LogicWorkManager() = default;

void LogicWorkManager::Start(int workerCount) {
    AppClient::IApp& app = Require(AppClient::ClientApp::GetApplication(), "The application");
    _workerCount = workerCount;
    _runner = std::make_unique<BatchRunner>(workerCount);
    _focusChanges = app.OnFocusChanged.Subscribe(Bind<&LogicWorkManager::OnFocusChanged>(this));
}

void LogicWorkManager::Stop() {
    _focusChanges.Reset();
    _runner.reset();
    _works.clear();
}

void LogicWorkManager::OnFocusChanged(AppClient::IApp& /*app*/, bool focus) {
    // A phone may have taken processors away, or given them back, in the meantime.
    if (focus) {
        _runner.reset();
        _runner = std::make_unique<BatchRunner>(_workerCount);
    }
}

bool LogicWorkManager::Contains(const ILogicWork& work) const {
    if (work._placeInBatch >= _works.size()) {
        return false;
    }
    const Entry& entry = _works[work._placeInBatch];
    return entry.Work == &work && entry.IsDue();
}

bool LogicWorkManager::AddWork(ILogicWork& work, const IPoolableObject* owner) {
    if (_updating || Contains(work)) {
        return false;
    }
    work._placeInBatch = _works.size();
    _works.push_back({&work, owner, owner != nullptr});
    return true;
}

bool LogicWorkManager::RemoveWork(ILogicWork& work) {
    if (_updating || !Contains(work)) {
        return false;
    }
    _works[work._placeInBatch].Work = nullptr;
    // A batch whose items were all removed is empty, and runs without workers.
    while (!_works.empty() && !_works.back().Work) {
        _works.pop_back();
    }
    return true;
}

void LogicWorkManager::Update() {
    if (_works.empty()) {
        return;
    }
    _updating = true;
    const ScopeExit end([this] {
        _works.clear();
        _updating = false;
    });
    ExecuteAll();
    CompleteAll();
}

void LogicWorkManager::ExecuteAll() {
    BatchRunner& runner = Require(_runner, "The runner of the logic work batch");
    runner.ForEach(_works.size(), [this](std::size_t index) {
        try {
            if (const Entry& entry = _works[index]; entry.IsDue()) {
                entry.Work->OnExecute();
            }
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
        }
    });
}

void LogicWorkManager::CompleteAll() {
    // By index, since a completion may call `Stop`.
    for (std::size_t i = 0; i < _works.size(); ++i) {
        if (_works[i].IsDue()) {
            _works[i].Work->OnComplete();
        }
    }
}

} // namespace Wallkeep::AppCore
