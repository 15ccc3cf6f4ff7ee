#pragma once

// Five pages of how to play, paged in a ring with a left and a right button.
// Only the page shown runs its demonstration.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HowToPlayBoard : public Component {
public:
    static constexpr const char* kTypeName = "HowToPlayBoard";
    static constexpr int kPageCount = 5;
    static void describe(TypeBuilder<HowToPlayBoard>& t);

    GameObject* m_Page1Obj = nullptr;
    GameObject* m_Page2Obj = nullptr;
    GameObject* m_Page3Obj = nullptr;
    GameObject* m_Page4Obj = nullptr;
    GameObject* m_Page5Obj = nullptr;
    GameObject* m_LeftButtonObj = nullptr;
    GameObject* m_RightButtonObj = nullptr;
    GameObject* m_LeftButtonImageObj = nullptr;
    GameObject* m_RightButtonImageObj = nullptr;
    GameObject* m_CloseImageObj = nullptr;
    std::vector<GameObject*> m_PageObjTable;
    int m_PageNo = 0;
    bool m_OnButton = false;

    void OnLeftButton();
    void OnRightButton();
    void OnCloseButton();

protected:
    void start() override;

private:
    void fillPageTable();
    // One pressed flag for the three buttons, so a double tap cannot skip a page.
    void turnPage(GameObject* buttonImage, int step);
};

}  // namespace fw
