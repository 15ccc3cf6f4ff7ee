#pragma once

// The page buttons of a hint template only pass their tap on to the template
// as a command; the template decides what it means.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

template <class Self>
class HintPageButton : public Component {
public:
    // A template may bind the tap by either name: "OnButton", or the command it passes on.
    static void describe(TypeBuilder<Self>& t) {
        t.template handler<&HintPageButton::OnButton>("OnButton")
            .template handler<&HintPageButton::OnButton>(Self::kCommand);
    }

    void OnButton() {
        if (GameObject* hint = gameObject().parent()) hint->send(Self::kCommand);
    }
};

class HintLeftButton : public HintPageButton<HintLeftButton> {
public:
    static constexpr const char* kTypeName = "HintLeftButton";
    static constexpr const char* kCommand = "OnLeftButton";
};

// Spelled as the templates have always called it.
class HintAnswerButton : public HintPageButton<HintAnswerButton> {
public:
    static constexpr const char* kTypeName = "HintAnswerButton";
    static constexpr const char* kCommand = "OnAnserButton";
};

}  // namespace fw
