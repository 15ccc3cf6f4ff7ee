#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "room/ItemTip.h"

namespace fw {

void registerRoomTextComponents(ComponentRegistry& r) {
    r.add<ItemTip>();
}

}  // namespace fw
