#pragma once

// The balance and the tin robot (wall 1). A tap on the pan lays a coin on it
// while the coin stack is selected and takes one back otherwise; the third
// coin opens the robot's chest.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/RawImage.h"

namespace fw {

class Screen160 : public Component {
public:
    static constexpr const char* kTypeName = "Screen160";
    static void describe(TypeBuilder<Screen160>& t) {
        t.field("m_LockImageObj", &Screen160::m_LockImageObj)
            .field("m_ScreenImage", &Screen160::m_ScreenImage)
            .field("m_Tenbin0", &Screen160::m_Tenbin0)
            .field("m_Tenbin1", &Screen160::m_Tenbin1)
            .field("m_Tenbin2", &Screen160::m_Tenbin2)
            .field("m_Tenbin3", &Screen160::m_Tenbin3)
            .field("m_OnUnlock", &Screen160::m_OnUnlock)
            .handler<&Screen160::OnPutCoinButton>("OnPutCoinButton")
            .handler<&Screen160::OnRoboButton>("OnRoboButton")
            .handler<&Screen160::OnBackButton>("OnBackButton");
    }

    static constexpr int kFullBalance = 3;

    GameObject* m_LockImageObj = nullptr;
    RawImage* m_ScreenImage = nullptr;
    std::string m_Tenbin0 = "160";
    std::string m_Tenbin1 = "161";
    std::string m_Tenbin2 = "162";
    std::string m_Tenbin3 = "163";
    bool m_OnUnlock = false;

    void OnPutCoinButton();
    void OnRoboButton();
    void OnBackButton();
    void SetImage();

protected:
    void awake() override;

private:
    void StoreCoinCount();
};

}  // namespace fw
