#include "hints/AnswerOwnArrows.h"

#include "platform/scene/GameObject.h"

namespace fw {

void AnswerOwnArrows::start() {
    m_PageNo = 0;
    showOnly();
}

GameObject* AnswerOwnArrows::arrowPicture(const char* path) const {
    GameObject* shown = page(m_PageNo);
    return shown != nullptr ? shown->find(path) : nullptr;
}

void AnswerOwnArrows::OnRightButton() {
    turn(+1, arrowPicture("RightButton/RightImageObj"));
}

void AnswerOwnArrows::OnLeftButton() {
    turn(-1, arrowPicture("LeftButton/LeftImageObj"));
}

}  // namespace fw
