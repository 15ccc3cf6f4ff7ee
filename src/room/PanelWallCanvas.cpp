#include "room/PanelWallCanvas.h"

#include "platform/scene/GameObject.h"
#include "ui/GetAspect.h"

namespace fw {

void PanelWallCanvas::start() {
    if (GetAspect().CheckAspect34()) gameObject().setLocalPosition({0.0f, 110.0f, 0.0f});
}

}  // namespace fw
