/*
 * Adds the save notice from ui/ to the caller's component registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/SaveNotice.h"

namespace fw {

void registerReliabilityComponents(ComponentRegistry& r) {
    r.add<SaveNotice>();
}

}  // namespace fw
