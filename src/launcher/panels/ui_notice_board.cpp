#include "launcher/panels/ui_notice_board.h"

#include "launcher/live/live_controller.h"
#include "launcher/widgets/active_scene_object_helper.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

const GameNotice* FindNotice(std::size_t index) {
    const auto& notices = LiveController::Instance().RequireClientConfig().GameNotices;
    return notices && index < notices->size() ? &(*notices)[index] : nullptr;
}

} // namespace

void UINoticeBoardToggleBtn::DescribeFields(FieldTable<UINoticeBoardToggleBtn>& fields) {
    WALLKEEP_FIELD(fields, m_Btn);
    WALLKEEP_FIELD(fields, m_BtnText1);
    WALLKEEP_FIELD(fields, m_BtnText2);
}

void UINoticeBoardToggleBtn::SetText(const std::string& text) {
    m_BtnText1->Content = text;
    m_BtnText2->Content = text;
}

void UINoticeBoard::DescribeFields(FieldTable<UINoticeBoard>& fields) {
    WALLKEEP_FIELD(fields, m_Text);
    WALLKEEP_FIELD(fields, m_togPage);
}

void UINoticeBoard::Init() {
    for (std::size_t i = 0; i < m_togPage.size(); ++i) {
        UINoticeBoardToggleBtn& tab = *m_togPage[i];
        const GameNotice* notice = FindNotice(i);
        tab.m_Btn->SetOn(false);
        ActiveSceneObjectHelper::SetActive(&tab, notice != nullptr);
        if (notice) {
            tab.SetText(notice->Title.value_or(""));
        }
    }
    m_Text->Content.clear();
    At(m_togPage, 0)->m_Btn->SetOn(true);
    OnTog0Change(true);
}

void UINoticeBoard::DoCreate() {
    for (std::size_t i = 0; i < m_togPage.size(); ++i) {
        _switching.push_back(m_togPage[i]->m_Btn->OnValueChanged.Subscribe(
            [this, i](bool on) { OnTabChange(i, on); }));
    }
}

void UINoticeBoard::OnTabChange(std::size_t index, bool on) {
    if (const GameNotice* notice = on ? FindNotice(index) : nullptr) {
        m_Text->Content = notice->Content.value_or("");
    }
}

} // namespace Wallkeep::GameMain
