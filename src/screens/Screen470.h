#pragma once

// The note pinned to wall 4: tapping it reads it on the memo board, which is
// the clue of the six-digit box.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class Screen470 : public Component {
public:
    static constexpr const char* kTypeName = "Screen470";
    static void describe(TypeBuilder<Screen470>& t) {
        t.handler<&Screen470::OnMemoButton>("OnMemoButton");
    }

    void OnMemoButton();
};

}  // namespace fw
