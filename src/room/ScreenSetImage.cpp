#include "room/ScreenSetImage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"

namespace fw {

void ScreenSetImage::onEnable() {
    auto* picture = gameObject().getComponent<RawImage>();
    if (picture == nullptr || picture->hasTexture()) return;
    picture->texture = m_ImageNo;
}

}  // namespace fw
