#pragma once

// A horizontal 0-1 slider. Dragging (or setting the value as a drag would)
// calls the value-changed handler with the new value.

#include <algorithm>

#include "platform/scene/HandlerBinding.h"
#include "platform/ui/Graphic.h"

namespace fw {

class Slider : public Graphic {
public:
    static constexpr const char* kTypeName = "Slider";
    static void describe(TypeBuilder<Slider>& t) {
        describeGraphic(t);
        t.field("value", &Slider::value)
            .field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("onValueChanged", &Slider::onValueChanged)
            .field("fillColor", &Slider::fillColor)
            .field("handleColor", &Slider::handleColor);
    }

    float value = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    HandlerBinding onValueChanged;  // a float handler
    Color32 fillColor{255, 170, 60, 255};
    Color32 handleColor{255, 255, 255, 255};

    // As a drag would: clamps, stores, and notifies when the value changed.
    void setValueFromUser(float v) {
        v = std::clamp(v, minValue, maxValue);
        if (v == value) return;
        value = v;
        HandlerBinding b = onValueChanged;
        b.arg = CommandArg::ofFloat(v);
        b.invoke();
    }
    // Without notification (the game's own set-up).
    void setValueWithoutNotify(float v) { value = std::clamp(v, minValue, maxValue); }
};

}  // namespace fw
