#pragma once

// The notice that no video can be shown now; the player may ask again later.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ErrorMovieAdBoard : public Component {
public:
    static constexpr const char* kTypeName = "ErrorMovieAdBoard";
    static void describe(TypeBuilder<ErrorMovieAdBoard>& t) {
        t.field("m_CloseButtonObj", &ErrorMovieAdBoard::m_CloseButtonObj)
            .field("m_OnButton", &ErrorMovieAdBoard::m_OnButton)
            .handler<&ErrorMovieAdBoard::OnCloseButton>("OnCloseButton");
    }

    GameObject* m_CloseButtonObj = nullptr;
    bool m_OnButton = false;

    void OnCloseButton();
};

}  // namespace fw
