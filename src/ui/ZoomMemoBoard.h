#pragma once

// The close-up of the memo of screen 470, at full size.

#include "ui/ZoomDocumentBoard.h"

namespace fw {

class ZoomMemoBoard : public ZoomDocumentBoard {
public:
    static constexpr const char* kTypeName = "ZoomMemoBoard";
    static void describe(TypeBuilder<ZoomMemoBoard>& t) { describeBoard(t); }

    void OnCloseButton() { close(); }

protected:
    const char* openingSound() const override { return "PlayOpenMemoSound"; }
};

}  // namespace fw
