#include "launcher/panels/live_tips.h"

#include <cstdint>

#include "launcher/live/live_controller.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

/// The tips that `Init` takes, in the order shown.
constexpr std::string_view TipKeys[] = {"STR_Tips_1", "STR_Tips_2", "STR_Tips_3", "STR_Tips_4",
                                        "STR_Tips_5"};

} // namespace

void LiveTips::DescribeFields(FieldTable<LiveTips>& fields) {
    WALLKEEP_FIELD(fields, m_Texts);
    WALLKEEP_FIELD(fields, m_Tips);
    WALLKEEP_FIELD(fields, m_TimerInterval);
}

void LiveTips::Init() {
    _languages = LanguageTable::Read();
    std::int64_t slot = 0;
    for (const std::string_view key : TipKeys) {
        At(m_Texts, slot++) = GetLanguage(key);
    }
}

std::string LiveTips::GetLanguage(std::string_view key) const {
    const LiveConfig* config = LiveController::Instance().GetConfig();
    return config ? _languages.Get(key, config->LanguageId) : std::string(key);
}

void LiveTips::OnTick() {
    if (_currentIndex < m_Texts.size()) {
        m_Tips->Content = m_Texts[_currentIndex++];
    } else {
        m_Tips->Content = At(m_Texts, 0);
        _currentIndex = 0;
    }
}

void LiveTips::DoStart() {
    _expiredTime = Engine::FrameLoop::Instance().GetTime() + GetIntervalSeconds();
}

void LiveTips::DoUpdate() {
    if (Engine::FrameLoop::Instance().GetTime() > _expiredTime) {
        _expiredTime += GetIntervalSeconds();
        OnTick();
    }
}

} // namespace Wallkeep::GameMain
