/*
 * Owns an engine timer that is made on first need and relays its ticks to `OnTick`. Start,
 * enabling and `GetTimer` all pass through `CreateTimer`, which does nothing while a timer exists.
 * Destruction or the application's exit event drops it, and a later `GetTimer` would build a new
 * one.
 */
#include "launcher/widgets/timer_wrapper.h"

#include "app_client/client_app.h"
#include "common/timers/timer_factory.h"

namespace Wallkeep::GameMain {

void TimerWrapper::DescribeFields(FieldTable<TimerWrapper>& fields) {
    fields.Add("m_TimerInterval", &TimerWrapper::_timerInterval);
    fields.Add("m_bActiveImmediately", &TimerWrapper::_activeImmediately);
    fields.Add("m_OnlyActiveWhenEnable", &TimerWrapper::_onlyActiveWhenEnable);
    fields.Add("m_bAutoRun", &TimerWrapper::_autoRun);
}

ITimer& TimerWrapper::GetTimer() {
    CreateTimer();
    return *_timer;
}

void TimerWrapper::CreateTimer() {
    if (_timer) {
        return;
    }
    _beforeExit = Require(AppClient::ClientApp::GetApplication(), "The application")
                      .OnBeforeExit.Subscribe([this](AppClient::IApp&) { DestoryTimer(); });
    _timer = Common2::CreateTimer(TimerType::Engine);
    _timer->OnTick += Bind<&TimerWrapper::OnTimerTick>(this);
    _timer->SetInterval(_timerInterval);
    _timer->SetImmediately(_activeImmediately);
    // Activation comes last, so that the timer has its handler, interval and immediate flag before
    // it can run.
    _timer->SetActive(_autoRun);
}

void TimerWrapper::DestoryTimer() {
    _beforeExit.Reset();
    _timer.Reset();
}

void TimerWrapper::DoEnable() {
    CreateTimer();
    // An immediate tick may have destroyed the timer.
    if (_timer && _onlyActiveWhenEnable) {
        _timer->Start();
    }
    // This raises `OnTick` directly on each enabling, without waiting for the interval and even
    // when `_autoRun` is off.
    if (_timer && _activeImmediately) {
        OnTick(*_timer);
    }
}

void TimerWrapper::DoDisable() {
    if (_timer && _onlyActiveWhenEnable) {
        _timer->Stop();
    }
}

} // namespace Wallkeep::GameMain
