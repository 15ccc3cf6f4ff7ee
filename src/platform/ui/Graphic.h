#pragma once

// Base of everything drawn on the canvas: a tint colour with alpha and
// whether it catches taps. Disabling the component stops its drawing (and its
// taps); its object stays.

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Graphic : public Component {
public:
    Color32 color{255, 255, 255, 255};
    bool raycastTarget = true;

    // Drawn now: enabled, on an object active in the hierarchy.
    bool drawn() const { return isActiveAndEnabled(); }

protected:
    template <class T>
    static void describeGraphic(TypeBuilder<T>& t) {
        t.field("color", &T::color).field("raycastTarget", &T::raycastTarget);
    }
};

}  // namespace fw
