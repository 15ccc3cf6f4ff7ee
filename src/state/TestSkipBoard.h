#pragma once

// A debug board of checkpoint buttons: a tap wipes the saved progress, writes
// the progress a player has at that checkpoint and returns to the title, where
// continue enters the room at that point.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "state/SkipCheckpoints.h"

namespace fw {

class TestSkipBoard : public Component {
public:
    static constexpr const char* kTypeName = "TestSkipBoard";
    static void describe(TypeBuilder<TestSkipBoard>& t);

    GameObject* m_CloseImageObj = nullptr;
    bool m_OnButton = false;
    // Never filled: its length is the number of checkpoint buttons.
    std::vector<GameObject*> m_ButtonText =
        std::vector<GameObject*>(SkipCheckpoints::kButtonCount, nullptr);
    std::vector<std::string> m_ButtonName;

    // Checkpoint n (1 … 32): steps 1 to n on a fresh game, stored, then the title.
    void OnSkipButton(int n);
    void OnCloseButton();

    template <int N>
    void OnSkipButtonN() {
        OnSkipButton(N);
    }

protected:
    void awake() override;

private:
    void SetGameState();
};

}  // namespace fw
