#pragma once

// What the book and memo close-ups share: they hide the navigation arrows and
// the menu button while open, lay themselves out for tall and 3:4 screens, and
// close with the common press punch. Only the opening sound differs.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ZoomDocumentBoard : public Component {
public:
    GameObject* m_CloseButtonObj = nullptr;
    GameObject* m_CloseImageObj = nullptr;
    bool m_OnButton = false;

    // The close button's handler ("OnCloseButton" of each board).
    void close();

protected:
    template <class T>
    static void describeBoard(TypeBuilder<T>& t) {
        t.field("m_CloseButtonObj", &ZoomDocumentBoard::m_CloseButtonObj)
            .field("m_CloseImageObj", &ZoomDocumentBoard::m_CloseImageObj)
            .field("m_OnButton", &ZoomDocumentBoard::m_OnButton)
            .template handler<&T::OnCloseButton>("OnCloseButton");
    }

    virtual const char* openingSound() const = 0;
    void start() override;
};

}  // namespace fw
