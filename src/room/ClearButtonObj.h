#pragma once

// The two buttons of the game-clear layer (back to the title, write a review)
// and the in-app review request a few seconds after the layer is shown.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TimedSequences.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ClearButtonObj : public Component {
public:
    static constexpr const char* kTypeName = "ClearButtonObj";
    static void describe(TypeBuilder<ClearButtonObj>& t) {
        t.field("m_TitleImageObj", &ClearButtonObj::m_TitleImageObj)
            .field("m_ReviewImageObj", &ClearButtonObj::m_ReviewImageObj)
            .field("m_OnButton", &ClearButtonObj::m_OnButton)
            .field("m_StoreHost", &ClearButtonObj::m_StoreHost)
            .field("m_ApplicationId", &ClearButtonObj::m_ApplicationId)
            .handler<&ClearButtonObj::OnGoTitleButton>("OnGoTitleButton")
            .handler<&ClearButtonObj::OnReviewButton>("OnReviewButton");
    }

    static constexpr float kReviewDelay = 4.0f;
    static constexpr float kTitleDelayAfterAd = 0.5f;

    GameObject* m_TitleImageObj = nullptr;
    GameObject* m_ReviewImageObj = nullptr;
    bool m_OnButton = false;
    std::string m_StoreHost = "https://play.google.com";
    std::string m_ApplicationId = "com.fourwalls.study";

    // This game's store page: host + "/store/apps/details?id=" + the encoded id.
    static std::string storePageUrl(const std::string& host, const std::string& applicationId);
    // RFC 3986: everything but letters, digits and -._~ as %XX.
    static std::string percentEncode(const std::string& text);

    void OnGoTitleButton();
    void OnReviewButton();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void requestReview();
    void showInterstitial();

    TimedSequences::Handle reviewTimer_ = 0;
};

}  // namespace fw
