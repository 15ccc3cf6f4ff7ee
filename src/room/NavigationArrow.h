#pragma once

// What the turn arrows share: the arrow picture (the child "Image"), whose
// drawing the close-up boards switch off while they are open.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Image;

class NavigationArrow : public Component {
public:
    // Arrow picture off / on; the button itself stays.
    void hideArrow();
    void unhideArrow();

protected:
    template <class T>
    static void describeArrow(TypeBuilder<T>& t) {
        t.template handler<&T::HideButton>("HideButton")
            .template handler<&T::UnHideButton>("UnHideButton");
    }

    void awake() override;
    // The picture of the child "Image" (found once, or when first needed).
    Image* arrowImage();

private:
    Image* arrowImage_ = nullptr;
};

}  // namespace fw
