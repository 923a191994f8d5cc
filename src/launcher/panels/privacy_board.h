#pragma once

#include <string_view>

#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

namespace PrivacyHelper {

inline constexpr std::string_view AgreePrivacyKey = "AgreePrivacyKey";

bool GetAgreePrivacy();
/// Saves the preferences.
void SetAgreePrivacy(bool agree);

/// Whether the client configuration links to both policies, without which nobody is asked.
bool EnablePrivacy();

} // namespace PrivacyHelper

/// Asks for the player's consent to the privacy policy and the service agreement.
class PrivacyBoard final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<PrivacyBoard>& fields);

    void Show();
    void Hide();

    /// Stores the consent and hides the board.
    void OnClickAgree();
    /// What the toggle does: it only stores.
    void OnClickAgree(bool agree);
    void OnClickPrivacy();
    void OnClickService();
    void OnClickQuit();

protected:
    void DoEnable() override;
    void DoDisable() override { _toggling.Reset(); }

private:
    /// Optional; it mirrors the stored consent.
    Engine::Ref<Engine::Toggle> _button;
    Subscription _toggling;
};

} // namespace Wallkeep::GameMain
