#include "launcher/panels/privacy_board.h"

#include "launcher/live/live_controller.h"
#include "platform/engine/device.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

void OpenLink(ConfigText ClientConfig::*link) {
    const ClientConfig& config = LiveController::Instance().RequireClientConfig();
    Engine::Device::Instance().OpenUrl((config.*link).value_or(""));
}

} // namespace

bool PrivacyHelper::GetAgreePrivacy() {
    return Engine::Preferences::Instance().GetInt(AgreePrivacyKey) == 1;
}

void PrivacyHelper::SetAgreePrivacy(bool agree) {
    Engine::Preferences::Instance().SetInt(AgreePrivacyKey, agree ? 1 : 0);
    Engine::Preferences::Instance().Save();
}

bool PrivacyHelper::EnablePrivacy() {
    const ClientConfig& config = LiveController::Instance().RequireClientConfig();
    return IsSet(config.ServicePactUrl) && IsSet(config.PrivacyPoliciesUrl);
}

void PrivacyBoard::DescribeFields(FieldTable<PrivacyBoard>& fields) {
    WALLKEEP_FIELD(fields, _button);
}

void PrivacyBoard::Show() {
    GetSceneObject().SetActive(true);
}

void PrivacyBoard::Hide() {
    GetSceneObject().SetActive(false);
}

void PrivacyBoard::OnClickAgree() {
    OnClickAgree(true);
    Hide();
}

void PrivacyBoard::OnClickAgree(bool agree) {
    PrivacyHelper::SetAgreePrivacy(agree);
}

void PrivacyBoard::OnClickPrivacy() {
    OpenLink(&ClientConfig::PrivacyPoliciesUrl);
}

void PrivacyBoard::OnClickService() {
    OpenLink(&ClientConfig::ServicePactUrl);
}

void PrivacyBoard::OnClickQuit() {
    Engine::FrameLoop::Instance().Quit();
}

void PrivacyBoard::DoEnable() {
    if (_button) {
        _button->SetOn(PrivacyHelper::GetAgreePrivacy());
        _toggling = _button->OnValueChanged.Subscribe([this](bool on) { OnClickAgree(on); });
    }
}

} // namespace Wallkeep::GameMain
