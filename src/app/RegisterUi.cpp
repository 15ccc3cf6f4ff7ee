#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerUiComponents(ComponentRegistry& r) { (void)r; }

}  // namespace fw
