#pragma once

// The retry clock every advertisement format keeps for itself: armed by a
// failed load, due once more than a minute has passed.

namespace fw {

struct AdRetry {
    static constexpr float kSeconds = 60.0f;

    static void arm(bool& onRetry, float& timer) {
        onRetry = true;
        timer = 0.0f;
    }
    // Advances an armed clock; true (and disarmed) when the wait is over.
    static bool due(bool& onRetry, float& timer, float dt) {
        if (!onRetry) return false;
        timer += dt;
        if (timer <= kSeconds) return false;
        onRetry = false;
        return true;
    }
};

}  // namespace fw
