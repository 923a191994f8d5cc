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
    _count = 0;
}

void LogicWorkManager::OnFocusChanged(AppClient::IApp& /*app*/, bool focus) {
    // A phone may have taken processors away, or given them back, in the meantime.
    if (focus) {
        _runner.reset();
        _runner = std::make_unique<BatchRunner>(_workerCount);
    }
}

bool LogicWorkManager::Contains(const ILogicWork& work) const {
    if (work._placeInBatch >= _count) {
        return false;
    }
    const Entry& entry = _works[work._placeInBatch];
    return entry.Work == &work && entry.IsDue();
}

bool LogicWorkManager::AddWork(ILogicWork& work, const IPoolableObject* owner) {
    if (_updating || Contains(work)) {
        return false;
    }
    work._placeInBatch = _count;
    // Owners add their items in much the same order every frame, so most places keep their entry.
    // Such an entry is left alone: the workers have read it, and writing it would take its memory
    // back from each of their caches, one after the other.
    const Entry entry{&work, owner, owner != nullptr};
    if (_count == _works.size()) {
        _works.push_back(entry);
    } else if (_works[_count] != entry) {
        _works[_count] = entry;
    }
    ++_count;
    return true;
}

bool LogicWorkManager::RemoveWork(ILogicWork& work) {
    if (_updating || !Contains(work)) {
        return false;
    }
    _works[work._placeInBatch].Work = nullptr;
    // A batch whose items were all removed is empty, and runs without workers.
    while (_count > 0 && !_works[_count - 1].Work) {
        --_count;
    }
    return true;
}

void LogicWorkManager::Update() {
    if (_count == 0) {
        return;
    }
    _updating = true;
    const ScopeExit end([this] {
        _count = 0;
        _updating = false;
    });
    ExecuteAll();
    CompleteAll();
}

void LogicWorkManager::ExecuteAll() {
    BatchRunner& runner = Require(_runner, "The runner of the logic work batch");
    _skipsCompletion.resize(_count);
    runner.ForEach(_count, [this](std::size_t index) {
        bool skips = false;
        try {
            if (const Entry& entry = _works[index]; entry.IsDue()) {
                ILogicWork& work = *entry.Work;
                work._skipsCompletion = false;
                work.OnExecute();
                skips = work._skipsCompletion;
            }
        } catch (...) {
            // The item completes all the same.
            Logger::Instance().LogException(std::current_exception());
        }
        _skipsCompletion[index] = skips;
    });
}

void LogicWorkManager::CompleteAll() {
    // By index, since a completion may call `Stop`.
    for (std::size_t i = 0; i < _count; ++i) {
        if (!_skipsCompletion[i] && _works[i].IsDue()) {
            _works[i].Work->OnComplete();
        }
    }
}

} // namespace Wallkeep::AppCore
