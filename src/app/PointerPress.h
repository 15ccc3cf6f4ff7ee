#pragma once

// A press acts when it is let go over what it went down on, as desktop
// buttons do: dragging away before letting go takes it back.

#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/Vec.h"

namespace fw {

class GameObject;
class World;

class PointerPress {
public:
    // What a press at this canvas point is a press on: the button around the
    // topmost tap target, or the target itself; null for nothing.
    static const GameObject* targetAt(World& world, Vec2 canvasPoint);

    void down(std::int64_t pointer, Vec2 canvasPoint, const GameObject* target);
    // Where to tap, when the pointer comes up over the target it went down on.
    std::optional<Vec2> up(std::int64_t pointer, const GameObject* target);

private:
    struct Down {
        Vec2 at;
        const GameObject* target = nullptr;
    };
    std::map<std::int64_t, Down> down_;
};

}  // namespace fw
