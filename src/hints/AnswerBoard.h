#pragma once

// The answer board: the full solution for the hint being read. The answered
// hint numbers are fixed here, in template order; the templates only draw them.

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AnswerBoard : public Component {
public:
    static constexpr const char* kTypeName = "AnswerBoard";
    static void describe(TypeBuilder<AnswerBoard>& t) {
        t.field("m_AnswerObj", &AnswerBoard::m_AnswerObj)
            .field("m_CloseImageObj", &AnswerBoard::m_CloseImageObj)
            .handler<&AnswerBoard::OnCloseButton>("OnCloseButton");
    }

    static constexpr std::array<int, 12> m_AnswerNo = {4, 6, 8, 10, 13, 15, 17, 18, 19, 21, 26, 27};
    static constexpr Vec3 kAnswerPosition{0.0f, 50.0f, 0.0f};

    // Answer template i answers hint number m_AnswerNo[i].
    std::vector<TemplateRef> m_AnswerObj;
    GameObject* m_CloseImageObj = nullptr;

    // The answer template for a hint number, or -1 when that hint has none.
    static int answerIndexFor(int hintNo);
    // The answer created at the first frame, or nullptr.
    GameObject* answer() const { return answer_; }

    void OnCloseButton();

protected:
    void start() override;

private:
    GameObject* answer_ = nullptr;
};

}  // namespace fw
