#include "platform/tween/FloatTween.h"

#include "platform/tween/TweenMath.h"

namespace fw::detail {

FloatTween::FloatTween(const void* owner, float from, float to, float duration,
                       std::function<void(float)> setter)
    : PropertyTween(owner, duration), from_(from), to_(to), setter_(std::move(setter)) {}

void FloatTween::render(float progress) {
    if (setter_) setter_(lerp(from_, to_, applyEase(ease(), progress)));
}

}  // namespace fw::detail
