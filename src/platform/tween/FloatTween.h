#pragma once

// A float from one value to another through a setter: fades, slider values.

#include <functional>

#include "platform/tween/PropertyTween.h"

namespace fw::detail {

class FloatTween : public PropertyTween {
public:
    FloatTween(const void* owner, float from, float to, float duration,
               std::function<void(float)> setter);

protected:
    void render(float progress) override;

private:
    float from_;
    float to_;
    std::function<void(float)> setter_;
};

}  // namespace fw::detail
