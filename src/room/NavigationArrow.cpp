#include "room/NavigationArrow.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace fw {

void NavigationArrow::awake() {
    arrowImage();
}

Image* NavigationArrow::arrowImage() {
    if (arrowImage_ == nullptr) {
        if (GameObject* child = gameObject().findChild("Image")) {
            arrowImage_ = child->getComponent<Image>();
        }
    }
    return arrowImage_;
}

void NavigationArrow::hideArrow() {
    if (Image* image = arrowImage()) image->setEnabled(false);
}

void NavigationArrow::unhideArrow() {
    if (Image* image = arrowImage()) image->setEnabled(true);
}

}  // namespace fw
