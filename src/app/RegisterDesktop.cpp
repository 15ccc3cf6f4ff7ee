/*
 * Adds the quit board from ui/ to the caller's component registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/QuitKakuninBoard.h"

namespace fw {

void registerDesktopComponents(ComponentRegistry& r) {
    r.add<QuitKakuninBoard>();
}

}  // namespace fw
