#pragma once

#include "base/event.h"
#include "common/timers/timer.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// An engine timer that is set up in a template. It needs the timer factory and the application.
class TimerWrapper final : public Engine::Component {
public:
    using TimerOnTickAction = Event<ITimer&>;

    static void DescribeFields(FieldTable<TimerWrapper>& fields);

    /// Makes the timer if there is none.
    ITimer& GetTimer();
    void CreateTimer();
    void DestoryTimer();

    TimerOnTickAction OnTick;

protected:
    void DoStart() override { CreateTimer(); }
    void DoEnable() override;
    void DoDisable() override;
    void DoDestroy() override { DestoryTimer(); }

private:
    void OnTimerTick(ITimer& timer) { OnTick(timer); }

    /// In milliseconds.
    int _timerInterval = 1000;
    bool _activeImmediately = false;
    bool _onlyActiveWhenEnable = false;
    bool _autoRun = true;

    OwnedTimer _timer;
    Subscription _beforeExit;
};

} // namespace Wallkeep::GameMain
