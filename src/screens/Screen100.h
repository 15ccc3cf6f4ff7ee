#pragma once

// The wall-1 view: the cabinet closed or open, and the small balance on the
// side table with its coins.

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen100 : public Component {
public:
    static constexpr const char* kTypeName = "Screen100";
    static void describe(TypeBuilder<Screen100>& t) {
        t.field("m_Image100Obj", &Screen100::m_Image100Obj)
            .field("m_Image101Obj", &Screen100::m_Image101Obj)
            .field("m_TenbinImage", &Screen100::m_TenbinImage)
            .field("m_Tenbin0", &Screen100::m_Tenbin0)
            .field("m_Tenbin1", &Screen100::m_Tenbin1)
            .field("m_Tenbin2", &Screen100::m_Tenbin2)
            .field("m_Tenbin3", &Screen100::m_Tenbin3);
    }

    GameObject* m_Image100Obj = nullptr;
    GameObject* m_Image101Obj = nullptr;
    Image* m_TenbinImage = nullptr;
    Sprite m_Tenbin0;
    Sprite m_Tenbin1;
    Sprite m_Tenbin2;
    Sprite m_Tenbin3;

protected:
    void awake() override;
};

}  // namespace fw
