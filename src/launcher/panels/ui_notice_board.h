#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// One tab of the notice board.
class UINoticeBoardToggleBtn final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<UINoticeBoardToggleBtn>& fields);

    /// Titles both of the tab's looks.
    void SetText(const std::string& text);

    Engine::Ref<Engine::Toggle> m_Btn;
    Engine::Ref<Engine::Text> m_BtnText1;
    Engine::Ref<Engine::Text> m_BtnText2;
};

/// Shows the client configuration's game notices, one to a tab.
class UINoticeBoard final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<UINoticeBoard>& fields);

    /// Titles the tabs, hides the spare ones and opens the first. Without notices it is blank.
    void Init();

    // A tab that is switched on shows its notice. The board hears its own tabs' toggles.
    void OnTog0Change(bool value) { OnTabChange(0, value); }
    void OnTog1Change(bool value) { OnTabChange(1, value); }
    void OnTog2Change(bool value) { OnTabChange(2, value); }
    void OnTog3Change(bool value) { OnTabChange(3, value); }
    void OnTog4Change(bool value) { OnTabChange(4, value); }

protected:
    void DoCreate() override;
    void DoDestroy() override { _switching.clear(); }

private:
    /// Does nothing for a tab without a notice.
    void OnTabChange(std::size_t index, bool on);

    Engine::Ref<Engine::Text> m_Text;
    std::vector<Engine::Ref<UINoticeBoardToggleBtn>> m_togPage;
    std::vector<Subscription> _switching;
};

} // namespace Wallkeep::GameMain
