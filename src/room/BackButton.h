#pragma once

// The back button of a close-up screen: opens the screen it leads back to.
// Its own picture is its background bar, the child "Image" its arrow.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Image;

class BackButton : public Component {
public:
    static constexpr const char* kTypeName = "BackButton";
    static void describe(TypeBuilder<BackButton>& t) {
        t.field("m_PanelWallTag", &BackButton::m_PanelWallTag)
            .field("m_ScreenNo", &BackButton::m_ScreenNo)
            .handler<&BackButton::OnBackButton>("OnBackButton")
            .handler<&BackButton::HideButton>("HideButton")
            .handler<&BackButton::UnHideButton>("UnHideButton");
    }

    std::string m_PanelWallTag;
    int m_ScreenNo = 0;  // 0: leads nowhere

    void OnBackButton();
    void HideButton();
    void UnHideButton();

protected:
    void awake() override;
    void start() override;

private:
    void findPictures();

    Image* m_BackButtonBGImage = nullptr;
    Image* m_BackImage = nullptr;
};

}  // namespace fw
