#pragma once

// One paged hint (the root of a hint template): shows one page at a time,
// offers the arrows that lead to existing pages, records on its chosen page
// that the player has now seen the clue, and on its last page may offer the
// answer.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HintBase : public Component {
public:
    static constexpr const char* kTypeName = "HintBase";
    static void describe(TypeBuilder<HintBase>& t) {
        t.field("m_PageObj", &HintBase::m_PageObj)
            .field("m_HintScreenNo", &HintBase::m_HintScreenNo)
            .field("m_StartPageNo", &HintBase::m_StartPageNo)
            .field("m_OnAnswer", &HintBase::m_OnAnswer)
            .field("m_OnHint", &HintBase::m_OnHint)
            .field("m_HintNo", &HintBase::m_HintNo)
            .field("m_SaveHintPageNo", &HintBase::m_SaveHintPageNo)
            .field("m_PageTextObj", &HintBase::m_PageTextObj)
            .field("m_PageNo", &HintBase::m_PageNo)
            .field("m_OnButton", &HintBase::m_OnButton)
            .field("m_RightButtonObj", &HintBase::m_RightButtonObj)
            .field("m_LeftButtonObj", &HintBase::m_LeftButtonObj)
            .field("m_AnswerButtonObj", &HintBase::m_AnswerButtonObj)
            .handler<&HintBase::OnRightButton>("OnRightButton")
            .handler<&HintBase::OnLeftButton>("OnLeftButton")
            .handler<&HintBase::OnAnserButton>("OnAnserButton");
    }

    // Set on each template.
    std::vector<GameObject*> m_PageObj;
    int m_HintScreenNo = 0;  // the puzzle screen this hint belongs to, 0 for none
    int m_StartPageNo = 0;   // where to open when the player is on that screen
    bool m_OnAnswer = false;
    bool m_OnHint = false;
    int m_HintNo = 0;  // the clue flag recorded, a hint id
    int m_SaveHintPageNo = 0;
    // The sentence of each page, in page order (what scripts and tests read).
    std::vector<GameObject*> m_PageTextObj;

    // Working state.
    int m_PageNo = 0;
    bool m_OnButton = false;
    GameObject* m_RightButtonObj = nullptr;
    GameObject* m_LeftButtonObj = nullptr;
    GameObject* m_AnswerButtonObj = nullptr;

    void OnRightButton();
    void OnLeftButton();
    void OnAnserButton();

protected:
    void start() override;

private:
    int pageCount() const { return static_cast<int>(m_PageObj.size()); }
    void showPage(int page, bool shown);
    void setButtons();
    void recordClue();
    // Presses a page button's picture, then turns by step pages.
    void turn(GameObject* button, const char* picture, int step);
};

}  // namespace fw
