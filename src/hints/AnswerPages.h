#pragma once

// What every answer's page-turn component shares: the pages in reading order,
// the one shown, and the pressed flag of its arrows. A template may come with
// no pages, a missing page or an arrow that leads nowhere; those are logged
// and skipped, so a bad answer never turns to a page that is not there.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AnswerPages : public Component {
public:
    std::vector<GameObject*> m_PageObj;
    int m_PageNo = 0;
    bool m_OnButton = false;

    int pageCount() const { return static_cast<int>(m_PageObj.size()); }
    // The page a turn by step would show, or -1 when there is none to turn to.
    int pageAfter(int step) const;

protected:
    template <class T>
    static void describePages(TypeBuilder<T>& t) {
        t.field("m_PageObj", &AnswerPages::m_PageObj)
            .field("m_PageNo", &AnswerPages::m_PageNo)
            .field("m_OnButton", &AnswerPages::m_OnButton)
            .template handler<&T::OnRightButton>("OnRightButton")
            .template handler<&T::OnLeftButton>("OnLeftButton");
    }

    // Hides every page and shows m_PageNo; false (logged) when that page is missing.
    bool showOnly();
    // Runs a tap on an arrow: sound, punch on the picture, then the turn and
    // afterTurn(). A turn to no page, or one while the flag is set, is ignored.
    void turn(int step, GameObject* picture);
    virtual void afterTurn() {}
    GameObject* page(int index) const;
    std::string describeSelf() const;
};

}  // namespace fw
