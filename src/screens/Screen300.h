#pragma once

// The wall-3 view: the heart dart on the floor until it is taken, and the ball
// board's frame shown solved once the ball has rolled.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen300 : public Component {
public:
    static constexpr const char* kTypeName = "Screen300";
    static void describe(TypeBuilder<Screen300>& t) {
        t.field("m_DartsImageObj", &Screen300::m_DartsImageObj)
            .field("m_PuzzuleImageObj", &Screen300::m_PuzzuleImageObj);
    }

    GameObject* m_DartsImageObj = nullptr;
    GameObject* m_PuzzuleImageObj = nullptr;

protected:
    void awake() override;
};

}  // namespace fw
