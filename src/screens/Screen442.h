#pragma once

// The wall panel sliding up (wall 4), after the chairs are solved; the wall
// then shows the open niche.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen442 : public Component {
public:
    static constexpr const char* kTypeName = "Screen442";
    static void describe(TypeBuilder<Screen442>& t) { t.field("m_WallObj", &Screen442::m_WallObj); }

    static constexpr float kDelaySeconds = 0.5f;
    static constexpr float kSlideSeconds = 2.0f;
    static constexpr float kOpenY = 440.0f;

    GameObject* m_WallObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw
