#include "room/PanelWall3.h"

#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {
using App = ApplicationController;
}  // namespace

const std::vector<int>& PanelWall3::screenList() {
    static const std::vector<int> list = {300, 310, 311, 312, 320, 321, 322, 323, 330,
                                          340, 341, 342, 344, 350, 351, 352, 354, 360,
                                          361, 370, 372, 373, 374, 380, 382, 390, 391};
    return list;
}

PanelWall::Choice PanelWall3::chooseFor(int requested) {
    namespace Ev = Const::Event;
    const auto off = [](int e) { return App::eventInfo[e] == Const::EventInfo::OFF; };
    switch (requested) {
        case 300:
        case 310:
        case 311:
        case 312:
        case 320:
        case 321:
        case 323:
        case 330:
        case 342:
        case 344:
        case 351:
        case 352:
        case 361:
        case 370:
        case 372:
        case 373:
        case 380:
        case 382:
        case 390:
        case 391:
            return {requested, false};
        case 322:
            return off(Ev::SHIKAKE5) ? Choice{322, true} : Choice{323, false};
        case 340:
            return off(Ev::SHIKAKE9) ? Choice{340, true} : Choice{341, false};
        case 350:
            return {off(Ev::UNLOCK_KEY1) ? 350 : 351, false};
        case 354:
            return off(Ev::SHIKAKE6) ? Choice{354, true} : Choice{352, false};
        case 360:
            return off(Ev::SHIKAKE7) ? Choice{360, true} : Choice{361, false};
        case 374:
            return off(Ev::SHIKAKE10) ? Choice{374, true} : Choice{390, false};
        default:
            return {};
    }
}

void PanelWall3::beforeCreate(int requested, int /*screen*/) {
    if (requested == 390) send("AudioMixerController", "PlayOpenDoorSound");
}

void PanelWall3::afterCreate(int requested, int screen) {
    switch (requested) {
        case 310:
            setHint(Const::Hint::SHIKAKE3);
            break;
        case 311:
            setHint(Const::Hint::TOKEI);
            break;
        case 382:
            setHint(Const::Hint::SHIKAKE10);
            break;
        case 374:
            // The door keypad already solved: straight to the opened door.
            if (screen == 390) {
                send("AudioMixerController", "PlayOpenDoorSound");
                send("UIController", "UnDispGamePlay");
            }
            break;
        case 390:
            send("UIController", "UnDispGamePlay");
            break;
        case 391:
            send("UIController", "DispGameClear");
            if (!App::onAspect919) send("AdController", "HideNendBanner");
            break;
        default:
            break;
    }
}

}  // namespace fw
