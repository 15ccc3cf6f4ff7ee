/*
 * Adds the screen state view from room/ to the caller's component registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "room/ScreenStateView.h"

namespace fw {

void registerViewsComponents(ComponentRegistry& r) {
    r.add<ScreenStateView>();
}

}  // namespace fw
