#pragma once

// The hub of the secondary functions: the version line, back to the title
// (through an interstitial in a release), how to play, language, credits, the
// privacy page and, in debug or ad-free configurations, the debug tools.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace fw {

class MenuBoard : public Component {
public:
    static constexpr const char* kTypeName = "MenuBoard";
    static void describe(TypeBuilder<MenuBoard>& t) {
        t.field("m_CloseImageObj", &MenuBoard::m_CloseImageObj)
            .field("m_VersionText", &MenuBoard::m_VersionText)
            .field("m_GrpDebugButtonObj", &MenuBoard::m_GrpDebugButtonObj)
            .field("m_OnButton", &MenuBoard::m_OnButton)
            .handler<&MenuBoard::OnGoTitleButton>("OnGoTitleButton")
            .handler<&MenuBoard::OnHowToPlayButton>("OnHowToPlayButton")
            .handler<&MenuBoard::OnLanguageButton>("OnLanguageButton")
            .handler<&MenuBoard::OnPrivacyPolicyButton>("OnPrivacyPolicyButton")
            .handler<&MenuBoard::OnSpecialThanksButton>("OnSpecialThanksButton")
            .handler<&MenuBoard::OnCloseButton>("OnCloseButton")
            .handler<&MenuBoard::OnTestSkipButton>("OnTestSkipButton")
            .handler<&MenuBoard::DestroyBoard>("DestroyBoard");
    }

    static constexpr float kTitleDelayAfterAd = 0.5f;

    GameObject* m_CloseImageObj = nullptr;
    Text* m_VersionText = nullptr;
    GameObject* m_GrpDebugButtonObj = nullptr;
    bool m_OnButton = false;

    // "Ver.1.0.2 (7)": each decimal digit of the version is one dotted part,
    // so a version of any length reads as what it is.
    static std::string versionLine(int versionNo, int buildNo);

    void OnGoTitleButton();
    void OnHowToPlayButton();
    void OnLanguageButton();
    void OnPrivacyPolicyButton();
    void OnSpecialThanksButton();
    void OnCloseButton();
    void OnTestSkipButton();
    void DestroyBoard();

protected:
    void awake() override;

private:
    // Guard and tap sound of every guarded button; false when already pressed.
    bool accept();
    void openInstead(const char* command);
    void goToTitle();
};

}  // namespace fw
