#pragma once

// The brass corner buttons of the picture (wall 4). Only the last six presses
// count, so a sequence cannot be carried over from an earlier visit.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TimedSequences.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen430 : public Component {
public:
    static constexpr const char* kTypeName = "Screen430";
    static void describe(TypeBuilder<Screen430>& t) {
        t.field("m_LockImageObj", &Screen430::m_LockImageObj)
            .field("m_ButtonImageObj", &Screen430::m_ButtonImageObj)
            .field("m_AngoTBL", &Screen430::m_AngoTBL)
            .handler<&Screen430::OnRUButton>("OnRUButton")
            .handler<&Screen430::OnRDButton>("OnRDButton")
            .handler<&Screen430::OnLDButton>("OnLDButton")
            .handler<&Screen430::OnLUButton>("OnLUButton")
            .handler<&Screen430::OnBackButton>("OnBackButton");
    }

    // Indices into m_ButtonImageObj.
    static constexpr int RU_BUTTON = 0;
    static constexpr int RD_BUTTON = 1;
    static constexpr int LD_BUTTON = 2;
    static constexpr int LU_BUTTON = 3;
    // Press codes kept in m_AngoTBL.
    static constexpr int CONST_RU = 1;
    static constexpr int CONST_RD = 2;
    static constexpr int CONST_LD = 3;
    static constexpr int CONST_LU = 4;
    static constexpr int kRemembered = 6;
    static constexpr float kFlashSeconds = 0.05f;

    GameObject* m_LockImageObj = nullptr;
    std::vector<GameObject*> m_ButtonImageObj;
    std::vector<int> m_AngoTBL = std::vector<int>(kRemembered, 0);

    void OnRUButton() { Press(RU_BUTTON, CONST_RU); }
    void OnRDButton() { Press(RD_BUTTON, CONST_RD); }
    void OnLDButton() { Press(LD_BUTTON, CONST_LD); }
    void OnLUButton() { Press(LU_BUTTON, CONST_LU); }
    void OnBackButton();

    // Shows the pressed look now and hides it after a moment.
    void ButtonDown(GameObject* pressedLook);
    TimedSequence CoButtonDown(GameObject* pressedLook);
    void SetAngo(int _hokoNo);
    void CheckAngo();

protected:
    void awake() override;

private:
    void Press(int pictureIndex, int pressCode);
};

}  // namespace fw
