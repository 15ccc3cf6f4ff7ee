#pragma once

// What a player sees when a tap on a close-up is taken or turned down, so the
// game answers with the sound off too: a warm glow over the tapped part that
// fades, or a red one that shakes (a lock that will not open).

#include "platform/core/Vec.h"

namespace fw {

class GameObject;

class TapAnswer {
public:
    static constexpr const char* kGlowName = "TapGlow";
    static constexpr const char* kGlowSprite = "ui/tap_glow.svg";
    static constexpr float kGlowSeconds = 0.3f;
    static constexpr float kShakeStep = 0.05f;   // seconds per swing
    static constexpr float kShakeReach = 14.0f;  // canvas units
    static constexpr Vec3 kTakenPunch{0.12f, 0.12f, 0.0f};
    static constexpr Color32 kTakenTint{255, 214, 140, 255};
    static constexpr Color32 kRefusedTint{214, 70, 58, 255};

    // On the part the tap now being handled pressed (nothing outside a tap).
    static void taken();
    static void refused();
    // On a given part; a null part is skipped.
    static void taken(GameObject* part);
    static void refused(GameObject* part);

    // The glow now showing on part, or nullptr.
    static GameObject* glowOn(GameObject* part);
};

}  // namespace fw
