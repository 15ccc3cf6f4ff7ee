#pragma once

// Easing curves: how a tween's progress maps to how far the value has moved.

namespace fw {

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, InOutSine, OutBack };

// t in [0, 1] to the eased fraction. Exactly 0 at t <= 0 and exactly 1 at t >= 1,
// so a finished tween lands on its end value without drift. OutBack overshoots 1.
float applyEase(Ease ease, float t);

}  // namespace fw
