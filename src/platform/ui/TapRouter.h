#pragma once

// The one input path: mouse clicks, touches and scripted taps all arrive here
// as canvas points. A tap goes to the topmost drawn graphic that catches taps;
// the nearest button on it or above it runs.

#include <vector>

#include "platform/core/Vec.h"

namespace fw {

class World;
class GameObject;
class Button;

class TapRouter {
public:
    // The object whose graphic is topmost under the point, or nullptr.
    static GameObject* topmostTarget(World& world, Vec2 canvasPoint);
    // The button a tap at that point would press, or nullptr.
    static Button* buttonAt(World& world, Vec2 canvasPoint);
    // Delivers a tap (installed as the world's tap handler).
    static void tap(World& world, Vec2 canvasPoint);
    // While a tap's button runs its handler: the object carrying that button
    // (so a handler can answer on the part that was tapped); nullptr otherwise.
    static GameObject* pressedObject();
    // Every drawn tap-catching object, in drawing order.
    static std::vector<GameObject*> drawnTargets(World& world);
};

}  // namespace fw
