#include "hints/AnswerJPN.h"

#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

void AnswerJPN::onEnable() {
    if (ApplicationController::language != Const::Language::JAPANESE) {
        gameObject().setActive(false);
    }
}

}  // namespace fw
