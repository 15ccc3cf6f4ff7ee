/*
 * Adds the hint board, its base and its buttons to the caller's component registry.
 */
#include "app/ComponentList.h"
#include "hints/HintBase.h"
#include "hints/HintBoard.h"
#include "hints/HintButton.h"
#include "hints/HintPageButton.h"
#include "hints/HintRightButton.h"
#include "hints/HintTapImage.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerHintsComponents(ComponentRegistry& r) {
    r.add<HintButton>();
    r.add<HintBoard>();
    r.add<HintBase>();
    r.add<HintRightButton>();
    // This type and HintAnswerButton have no header named after them above; they come in through
    // the others.
    r.add<HintLeftButton>();
    r.add<HintAnswerButton>();
    r.add<HintTapImage>();
}

}  // namespace fw
