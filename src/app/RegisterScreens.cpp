#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerScreensComponents(ComponentRegistry& r) { (void)r; }

}  // namespace fw
