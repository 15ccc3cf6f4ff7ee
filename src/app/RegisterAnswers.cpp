/*
 * Adds the answer board, the answer base and the separate answer types from hints/ to the
 * component registry that the caller passes in.
 */
#include "app/ComponentList.h"
#include "hints/Answer15.h"
#include "hints/Answer19.h"
#include "hints/Answer3.h"
#include "hints/AnswerBase.h"
#include "hints/AnswerBoard.h"
#include "hints/AnswerJPN.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerAnswersComponents(ComponentRegistry& r) {
    r.add<AnswerBoard>();
    r.add<AnswerBase>();
    r.add<Answer3>();
    r.add<Answer15>();
    r.add<Answer19>();
    r.add<AnswerJPN>();
}

}  // namespace fw
