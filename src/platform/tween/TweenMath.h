#pragma once

// Interpolation shared by the tween kinds. t == 1 gives b bit for bit (a + (b-a)*t
// alone does not), and a == b gives a at every t, so an axis that does not move stays put.

#include <cmath>

#include "platform/core/Vec.h"

namespace fw::detail {

inline float lerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

inline float distance(Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace fw::detail
