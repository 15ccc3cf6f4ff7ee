#pragma once

// The reading corner (wall 1): the book that holds the corner buttons' clue,
// and the balance with its coins.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/RawImage.h"

namespace fw {

class Screen140 : public Component {
public:
    static constexpr const char* kTypeName = "Screen140";
    static void describe(TypeBuilder<Screen140>& t) {
        t.field("m_ScreenImage", &Screen140::m_ScreenImage)
            .field("m_Tenbin0", &Screen140::m_Tenbin0)
            .field("m_Tenbin1", &Screen140::m_Tenbin1)
            .field("m_Tenbin2", &Screen140::m_Tenbin2)
            .field("m_Tenbin3", &Screen140::m_Tenbin3)
            .handler<&Screen140::OnHintBookButton>("OnHintBookButton");
    }

    RawImage* m_ScreenImage = nullptr;
    std::string m_Tenbin0 = "140";
    std::string m_Tenbin1 = "141";
    std::string m_Tenbin2 = "142";
    std::string m_Tenbin3 = "143";

    void OnHintBookButton();

protected:
    void awake() override;
};

}  // namespace fw
