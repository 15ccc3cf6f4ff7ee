#include "platform/render/GameArea.h"

#include <cmath>

namespace fw {

GameArea GameArea::fit(int windowW, int windowH, float widest) {
    if (windowW < 1 || windowH < 1 || widest <= 0.0f) return {0, 0, windowW, windowH};
    const auto fitted = static_cast<int>(std::lround(static_cast<float>(windowH) * widest));
    if (windowW <= fitted || fitted < 1) return {0, 0, windowW, windowH};
    return {(windowW - fitted) / 2, 0, fitted, windowH};
}

}  // namespace fw
