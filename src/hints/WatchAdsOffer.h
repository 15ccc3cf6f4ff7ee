#pragma once

// What the two video offers share: watch opens the paid board at once when
// the advertising gate is open, and otherwise asks the advertising controller
// for a video; close just closes. Either way the offer is gone afterwards.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AdController;

class WatchAdsOffer : public Component {
public:
    GameObject* m_CheckButtonObj = nullptr;
    GameObject* m_CloseButtonObj = nullptr;
    bool m_OnButton = false;  // shared by both buttons; never cleared, the board is gone

    void OnCheckButton();
    void OnCloseButton();

protected:
    template <class T>
    static void describeOffer(TypeBuilder<T>& t) {
        t.field("m_CheckButtonObj", &T::m_CheckButtonObj)
            .field("m_CloseButtonObj", &T::m_CloseButtonObj)
            .field("m_OnButton", &T::m_OnButton)
            .template handler<&T::OnCheckButton>("OnCheckButton")
            .template handler<&T::OnCloseButton>("OnCloseButton");
    }
    // The board opened without a video: "DispHintBoard" or "DispAnswerBoard".
    virtual const char* paidBoardCommand() const = 0;
    // Asks for the video that pays for it.
    virtual void showVideo(AdController& ads) = 0;

private:
    void watch();
};

}  // namespace fw
