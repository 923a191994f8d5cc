#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "launcher/startup/language_table.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// Shows one tip after another.
class LiveTips final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<LiveTips>& fields);

    /// Takes the first five tips from the string table.
    void Init();
    /// In the language that the live configuration names; without one, the key.
    std::string GetLanguage(std::string_view key) const;
    /// Shows the next tip. The first comes twice in a row each time the list starts over.
    void OnTick();

protected:
    void DoStart() override;
    void DoUpdate() override;

private:
    double GetIntervalSeconds() const { return m_TimerInterval / 1000.0; }

    std::vector<std::string> m_Texts;
    Engine::Ref<Engine::Text> m_Tips;
    /// In milliseconds.
    int m_TimerInterval = 0;

    LanguageTable _languages;
    std::size_t _currentIndex = 0;
    double _expiredTime = 0.0;
};

} // namespace Wallkeep::GameMain
