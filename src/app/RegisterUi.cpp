/*
 * Adds the UI controller, the title's objects and buttons, the new-game board, the book and memo
 * zoom boards, and the camera and canvas scale components to the caller's registry. The other ui/
 * types are added by their own groups.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/AspectCamera.h"
#include "ui/LoadGameButton.h"
#include "ui/NewGameKakuninBoard.h"
#include "ui/SetCanvasScale.h"
#include "ui/StartButton.h"
#include "ui/TitleButtonObj.h"
#include "ui/TitleObj.h"
#include "ui/TitleUIObj.h"
#include "ui/UIController.h"
#include "ui/ZoomBookBoard.h"
#include "ui/ZoomMemoBoard.h"

namespace fw {

void registerUiComponents(ComponentRegistry& r) {
    r.add<UIController>();
    r.add<TitleObj>();
    r.add<TitleUIObj>();
    r.add<TitleButtonObj>();
    r.add<StartButton>();
    r.add<LoadGameButton>();
    r.add<NewGameKakuninBoard>();
    r.add<ZoomBookBoard>();
    r.add<ZoomMemoBoard>();
    r.add<AspectCamera>();
    r.add<SetCanvasScale>();
}

}  // namespace fw
