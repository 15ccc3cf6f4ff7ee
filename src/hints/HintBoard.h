#pragma once

// The hint board: on creation it picks the hint the player needs now and
// shows that hint's template; the choice holds while the board is open. The
// answer board finds it by its tag ("HintBoard") to take it away.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class HintBoard : public Component {
public:
    static constexpr const char* kTypeName = "HintBoard";
    static void describe(TypeBuilder<HintBoard>& t) {
        t.field("m_HintObj", &HintBoard::m_HintObj)
            .field("m_CloseImageObj", &HintBoard::m_CloseImageObj)
            .field("m_HintNo", &HintBoard::m_HintNo)
            .handler<&HintBoard::OnCloseButton>("OnCloseButton");
    }

    std::vector<TemplateRef> m_HintObj;  // hint template k is hint number k
    GameObject* m_CloseImageObj = nullptr;
    int m_HintNo = 0;

    // Unlike most boards, no pressed flag: every tap plays the sound and punch.
    void OnCloseButton();

    // The hint template shown, or nullptr.
    GameObject* hintObject() const { return hint_; }

protected:
    void awake() override;

private:
    GameObject* hint_ = nullptr;
};

}  // namespace fw
