#pragma once

// An answer whose arrows belong to the whole template (the same forwarding
// arrows as on hint pages): they are shown only where a page lies beyond them.

#include "hints/AnswerPages.h"

namespace fw {

class AnswerBase : public AnswerPages {
public:
    static constexpr const char* kTypeName = "AnswerBase";
    static void describe(TypeBuilder<AnswerBase>& t) {
        describePages(t);
        t.field("m_RightButtonObj", &AnswerBase::m_RightButtonObj)
            .field("m_LeftButtonObj", &AnswerBase::m_LeftButtonObj);
    }

    GameObject* m_RightButtonObj = nullptr;
    GameObject* m_LeftButtonObj = nullptr;

    void OnRightButton();
    void OnLeftButton();

protected:
    void start() override;
    // Both arrows hidden, then each shown where a page lies beyond it.
    void afterTurn() override;
};

}  // namespace fw
