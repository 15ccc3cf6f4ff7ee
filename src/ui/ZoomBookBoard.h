#pragma once

// The close-up of the hint book of screen 140, at full size.

#include "ui/ZoomDocumentBoard.h"

namespace fw {

class ZoomBookBoard : public ZoomDocumentBoard {
public:
    static constexpr const char* kTypeName = "ZoomBookBoard";
    static void describe(TypeBuilder<ZoomBookBoard>& t) { describeBoard(t); }

    void OnCloseButton() { close(); }

protected:
    const char* openingSound() const override { return "PlayBookTurnPageSound"; }
};

}  // namespace fw
