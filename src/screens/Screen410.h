/*
 * Declares the state and entry points of the chair puzzle. The button handlers differ only in the
 * zero-based chair number they pass to ButtonProc, which changes m_ChairStatus and then calls
 * DrawChair and CheckAngo. The facing constants tie the parts together, since the same numbers are
 * stored, drawn and compared.
 */
#pragma once

// The four chairs seen from above (wall 4): each tap turns a chair a quarter
// turn. The facings are written to isuMuki on every tap, because the wall view
// of screen 400 draws the chairs as they were left.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen410 : public Component {
public:
    static constexpr const char* kTypeName = "Screen410";
    // The handler names count chairs from 1, while ButtonProc and the lists count from 0:
    // OnChairButton1 turns chair 0.
    static void describe(TypeBuilder<Screen410>& t) {
        t.field("m_ChairImage", &Screen410::m_ChairImage)
            .field("m_ChairSprite1", &Screen410::m_ChairSprite1)
            .field("m_ChairSprite2", &Screen410::m_ChairSprite2)
            .field("m_ChairSprite3", &Screen410::m_ChairSprite3)
            .field("m_ChairSprite4", &Screen410::m_ChairSprite4)
            .field("m_LockImageObj", &Screen410::m_LockImageObj)
            .field("m_ChairStatus", &Screen410::m_ChairStatus)
            .handler<&Screen410::OnChairButton1>("OnChairButton1")
            .handler<&Screen410::OnChairButton2>("OnChairButton2")
            .handler<&Screen410::OnChairButton3>("OnChairButton3")
            .handler<&Screen410::OnChairButton4>("OnChairButton4")
            .handler<&Screen410::OnBackButton>("OnBackButton");
    }

    // The order is the turning order, and each value is also an index into a chair's sprite list.
    // Keep them running from 0 to 3 without gaps, because a tap adds one and wraps after
    // CONST_HIDARI.
    static constexpr int CONST_MAE = 0;
    static constexpr int CONST_MIGI = 1;
    static constexpr int CONST_USIRO = 2;
    static constexpr int CONST_HIDARI = 3;
    static constexpr int kChairs = 4;

    std::vector<Image*> m_ChairImage;
    std::vector<Sprite> m_ChairSprite1;
    std::vector<Sprite> m_ChairSprite2;
    std::vector<Sprite> m_ChairSprite3;
    std::vector<Sprite> m_ChairSprite4;
    GameObject* m_LockImageObj = nullptr;
    // One facing for each chair; awake() replaces these zeros with the stored facings before the
    // first drawing.
    std::vector<int> m_ChairStatus = std::vector<int>(kChairs, CONST_MAE);

    void OnChairButton1() { ButtonProc(0); }
    void OnChairButton2() { ButtonProc(1); }
    void OnChairButton3() { ButtonProc(2); }
    void OnChairButton4() { ButtonProc(3); }
    void OnBackButton();

    // Ignores numbers outside 0 to 3, and every tap once the puzzle is solved.
    void ButtonProc(int _chairNo);
    void CheckAngo();

protected:
    void awake() override;

private:
    // Draws one chair from m_ChairStatus, so the status must be updated before the call.
    void DrawChair(int chairNo);
};

}  // namespace fw
