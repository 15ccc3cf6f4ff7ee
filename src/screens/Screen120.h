#pragma once

// The 4 x 4 tile panel of the cabinet (wall 1): each tap turns a tile from
// white to green or back. The tiles live in toriNekoPass between visits.

#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen120 : public Component {
public:
    static constexpr const char* kTypeName = "Screen120";
    static void describe(TypeBuilder<Screen120>& t) {
        t.field("m_LockImageObj", &Screen120::m_LockImageObj)
            .field("m_ButtonImage", &Screen120::m_ButtonImage)
            .field("m_ButtonColor", &Screen120::m_ButtonColor)
            .handler<&Screen120::OnToriNekoButton>("OnToriNekoButton")
            .handler<&Screen120::OnBackButton>("OnBackButton");
    }

    static constexpr int kTiles = 16;
    static constexpr int COLOR_OFF = 0;
    static constexpr int COLOR_ON = 1;
    static constexpr Color32 COLOR_WHITE{255, 255, 255, 255};
    static constexpr Color32 COLOR_GREEN{76, 173, 46, 255};

    GameObject* m_LockImageObj = nullptr;
    std::vector<Image*> m_ButtonImage;
    std::vector<int> m_ButtonColor = std::vector<int>(kTiles, COLOR_OFF);

    void OnToriNekoButton(int _buttonNo);
    void OnBackButton();
    void CheckColor();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void DrawTile(int tileNo);
};

}  // namespace fw
