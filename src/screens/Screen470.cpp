/*
 * Requests the clue flag first, then has the UI controller zoom the memo board.
 */
#include "screens/Screen470.h"

#include "screens/ScreenCommands.h"
#include "state/Const.h"

namespace fw {

void Screen470::OnMemoButton() {
    ScreenCommands::setClueFlag(*this, Const::Hint::SHIKAKE5);
    send("UIController", "DispZoomMemoBoard");
}

}  // namespace fw
