#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerRoomComponents(ComponentRegistry& r) { (void)r; }

}  // namespace fw
