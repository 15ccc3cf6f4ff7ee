#include "screens/TapAnswer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapRouter.h"

namespace fw {

namespace {

// A fresh glow the size of part, drawn over it and catching no taps; a glow
// still fading from an earlier tap gives way to it.
GameObject& newGlow(GameObject& part, Color32 tint) {
    World& world = part.world();
    if (GameObject* old = TapAnswer::glowOn(&part)) world.destroy(old);
    GameObject& glow = world.createObject(TapAnswer::kGlowName, &part);
    glow.setSize(part.size());
    auto& image = glow.addComponent<Image>();
    image.sprite = Sprite{TapAnswer::kGlowSprite};
    image.resolution = 0.25f;  // soft: a quarter of the pixels looks the same
    image.raycastTarget = false;
    image.color = tint;
    world.tweens()
        .floatTo(&glow, 1.0f, 0.0f, TapAnswer::kGlowSeconds,
                 [&image](float left) {
                     image.color.a = static_cast<std::uint8_t>(std::clamp(left, 0.0f, 1.0f) * 255);
                 })
        .onComplete([&world, &glow] { world.destroy(&glow); });
    return glow;
}

}  // namespace

void TapAnswer::taken() {
    taken(TapRouter::pressedObject());
}

void TapAnswer::refused() {
    refused(TapRouter::pressedObject());
}

void TapAnswer::taken(GameObject* part) {
    if (part == nullptr) return;
    // A punch still running (it lasts as long as the glow) is left to end: a
    // second one would start from the swollen scale and stay there.
    const bool punching = glowOn(part) != nullptr;
    newGlow(*part, kTakenTint);
    // The part gives a little under the finger, ending exactly at its own scale.
    if (!punching) {
        part->world().tweens().punchScale(TweenTarget::of(*part), kTakenPunch, kGlowSeconds, 1,
                                          0.0f);
    }
}

void TapAnswer::refused(GameObject* part) {
    if (part == nullptr) return;
    GameObject& glow = newGlow(*part, kRefusedTint);
    // The glow shakes, not the part: parts are placed by their screen, and a
    // shake cut short must not leave one out of place.
    TweenEngine& tweens = part->world().tweens();
    const TweenTarget target = TweenTarget::of(glow);
    tweens.sequence(&glow)
        .append(tweens.moveLocalX(target, kShakeReach, kShakeStep))
        .append(tweens.moveLocalX(target, -kShakeReach, kShakeStep))
        .append(tweens.moveLocalX(target, kShakeReach / 2, kShakeStep))
        .append(tweens.moveLocalX(target, 0.0f, kShakeStep))
        .play();
}

GameObject* TapAnswer::glowOn(GameObject* part) {
    if (part == nullptr) return nullptr;
    for (std::size_t i = 0; i < part->childCount(); ++i) {
        GameObject* child = part->child(i);
        if (child->name() == kGlowName && !child->destroyed()) return child;
    }
    return nullptr;
}

}  // namespace fw
