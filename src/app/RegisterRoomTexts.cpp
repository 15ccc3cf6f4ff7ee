/*
 * Adds the item tip, the blinking tap mark and the zoomed item's name to the caller's component
 * registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "room/BlinkingTapMark.h"
#include "room/ItemTip.h"
#include "room/ZoomItemName.h"

namespace fw {

void registerRoomTextComponents(ComponentRegistry& r) {
    r.add<ItemTip>();
    r.add<BlinkingTapMark>();
    r.add<ZoomItemName>();
}

}  // namespace fw
