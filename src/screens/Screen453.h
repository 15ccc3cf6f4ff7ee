/*
 * Declares the dial puzzle, whose handlers all end in ButtonProc with a zero-based dial number. A
 * position is one number from 0 to kLastPosition, used alike for storing, choosing the sprite and
 * comparing with the solution. awake() and onDestroy() frame the visit: the first loads the
 * positions, the second stores them.
 */
#pragma once

// The four dials in the niche (wall 4), eight positions each; a tap advances
// one position. The positions live in dialPass between visits.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen453 : public Component {
public:
    static constexpr const char* kTypeName = "Screen453";
    // The m_LockImageObj registered here may stay null: the unlock command is then skipped, but
    // the event is still saved.
    static void describe(TypeBuilder<Screen453>& t) {
        t.field("m_DialImage", &Screen453::m_DialImage)
            .field("m_DialSprite1", &Screen453::m_DialSprite1)
            .field("m_DialSprite2", &Screen453::m_DialSprite2)
            .field("m_DialSprite3", &Screen453::m_DialSprite3)
            .field("m_DialSprite4", &Screen453::m_DialSprite4)
            .field("m_LockImageObj", &Screen453::m_LockImageObj)
            .field("m_DialStatus", &Screen453::m_DialStatus)
            .handler<&Screen453::OnDialButton1>("OnDialButton1")
            .handler<&Screen453::OnDialButton2>("OnDialButton2")
            .handler<&Screen453::OnDialButton3>("OnDialButton3")
            .handler<&Screen453::OnDialButton4>("OnDialButton4")
            .handler<&Screen453::OnBackButton>("OnBackButton");
    }

    // Only the even positions have names, as the solution uses no others; a dial also stops at 1,
    // 3, 5 and 7.
    static constexpr int CONST_UE = 0;
    static constexpr int CONST_MIGI = 2;
    static constexpr int CONST_SHITA = 4;
    static constexpr int CONST_HIDARI = 6;
    static constexpr int kDials = 4;
    // The highest position, not the number of them: each sprite list needs eight entries, 0 to 7,
    // for every stop to have its picture.
    static constexpr int kLastPosition = 7;

    std::vector<Image*> m_DialImage;
    std::vector<Sprite> m_DialSprite1;
    std::vector<Sprite> m_DialSprite2;
    std::vector<Sprite> m_DialSprite3;
    std::vector<Sprite> m_DialSprite4;
    GameObject* m_LockImageObj = nullptr;
    // Must keep kDials entries, because DrawDial and ButtonProc check the dial number against
    // kDials and not against this length.
    std::vector<int> m_DialStatus = std::vector<int>(kDials, CONST_UE);

    void OnDialButton1() { ButtonProc(0); }
    void OnDialButton2() { ButtonProc(1); }
    void OnDialButton3() { ButtonProc(2); }
    void OnDialButton4() { ButtonProc(3); }
    void OnBackButton();

    void ButtonProc(int _dialNo);
    void CheckAngo();

protected:
    void awake() override;
    // The only place that stores the positions, so a change made during the visit reaches dialPass
    // here.
    void onDestroy() override;

private:
    // Reads the position from m_DialStatus, so call it after changing the dial.
    void DrawDial(int dialNo);
};

}  // namespace fw
