#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/subscription.h"
#include "common/core/singleton.h"
#include "common/pools/handle.h"
#include "fight_core/frame/logic_work.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

class BatchRunner;

/// Spreads a frame's read-only work over the processors, with the same outcome on any number of
/// them. An item runs once: its owner adds it again in each frame that needs it. Logic thread only.
class LogicWorkManager : public Singleton<LogicWorkManager> {
public:
    LogicWorkManager();
    ~LogicWorkManager();

    /// Needs `ClientApp`'s application: the workers are made anew whenever that regains the focus.
    /// `workerCount` threads share each batch's read-only steps, the calling thread among them:
    /// 1 runs them on the calling thread alone; 0, a negative number and a number above the
    /// processors mean one for each processor.
    void Start(int workerCount = 0);
    /// Drops the workers and the batch.
    void Stop();

    /// False while the batch runs, and for an item that is in it. The item is passed over once the
    /// present life of its `owner` has ended: `AddWork(_checkHitWork, this)`.
    bool AddWork(ILogicWork& work, const IPoolableObject* owner = nullptr);
    /// False while the batch runs, and for an item that is not in it.
    bool RemoveWork(ILogicWork& work);

    /// Runs the batch and empties it. A completion that throws drops the rest.
    void Update();

    /// For `ProcessWide`.
    void StopThreads() { Stop(); }

private:
    struct Entry {
        bool IsDue() const { return Work && (!HasOwner || Owner); }
        bool operator==(const Entry&) const = default;

        /// Null once it has been removed.
        ILogicWork* Work = nullptr;
        Handle<const IPoolableObject> Owner;
        bool HasOwner = false;
    };

    bool Contains(const ILogicWork& work) const;
    void ExecuteAll();
    void CompleteAll();
    void OnFocusChanged(AppClient::IApp& app, bool focus);

    /// The batch is the first `_count` entries. Those after it are left from a longer batch.
    std::vector<Entry> _works;
    /// Whether each item of the running batch asked to be passed over in the completions. Beside
    /// the entries, which the workers leave alone; each worker writes only its own items' bytes.
    std::vector<std::uint8_t> _skipsCompletion;
    std::size_t _count = 0;
    bool _updating = false;
    int _workerCount = 0;
    std::unique_ptr<BatchRunner> _runner;
    Subscription _focusChanges;
};

} // namespace Wallkeep::AppCore
