#pragma once

// The wall-4 view with the panel closed: the chairs face the way they were last
// left on screen 410.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen400 : public Component {
public:
    static constexpr const char* kTypeName = "Screen400";
    static void describe(TypeBuilder<Screen400>& t) {
        t.field("m_ChairImage", &Screen400::m_ChairImage)
            .field("m_ChairSprite1", &Screen400::m_ChairSprite1)
            .field("m_ChairSprite2", &Screen400::m_ChairSprite2)
            .field("m_ChairSprite3", &Screen400::m_ChairSprite3)
            .field("m_ChairSprite4", &Screen400::m_ChairSprite4);
    }

    std::vector<Image*> m_ChairImage;
    std::vector<Sprite> m_ChairSprite1;
    std::vector<Sprite> m_ChairSprite2;
    std::vector<Sprite> m_ChairSprite3;
    std::vector<Sprite> m_ChairSprite4;

protected:
    void awake() override;
};

}  // namespace fw
