/*
 * Adds the debug save and load buttons and the test skip board to the caller's component registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "state/DebugLoadButton.h"
#include "state/DebugSaveButton.h"
#include "state/TestSkipBoard.h"

namespace fw {

void registerDebugComponents(ComponentRegistry& r) {
    r.add<DebugSaveButton>();
    r.add<DebugLoadButton>();
    r.add<TestSkipBoard>();
}

}  // namespace fw
