#pragma once

// The dartboard in the open cabinet (wall 1). A tap throws the dart selected in
// the item bar; the fourth dart opens the compartment below and the darts'
// numbers become the clue of the drawer on screen 360.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen111 : public Component {
public:
    static constexpr const char* kTypeName = "Screen111";
    static void describe(TypeBuilder<Screen111>& t) {
        t.field("m_LockImageObj", &Screen111::m_LockImageObj)
            .field("m_DartsImageObj", &Screen111::m_DartsImageObj)
            .handler<&Screen111::OnItemButton>("OnItemButton")
            .handler<&Screen111::OnBackButton>("OnBackButton");
    }

    // Indices into m_DartsImageObj (not item ids).
    static constexpr int DARTS_SPADE = 0;
    static constexpr int DARTS_DIA = 1;
    static constexpr int DARTS_CLOVER = 2;
    static constexpr int DARTS_HEART = 3;

    GameObject* m_LockImageObj = nullptr;
    std::vector<GameObject*> m_DartsImageObj;

    void OnItemButton();
    void OnBackButton();
    void SoundDarts();

protected:
    void awake() override;
};

}  // namespace fw
