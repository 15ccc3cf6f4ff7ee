#include "room/PanelWall4.h"

#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {
using App = ApplicationController;
}  // namespace

const std::vector<int>& PanelWall4::screenList() {
    static const std::vector<int> list = {400, 410, 420, 421, 430, 440, 441,
                                          442, 450, 451, 453, 460, 470};
    return list;
}

PanelWall::Choice PanelWall4::chooseFor(int requested) {
    namespace Ev = Const::Event;
    const auto off = [](int e) { return App::eventInfo[e] == Const::EventInfo::OFF; };
    switch (requested) {
        case 400:
            return {off(Ev::SHIKAKE3) ? 400 : 440, false};
        case 410:
        case 430:
            return {requested, true};
        case 420:
        case 421:
        case 440:
        case 441:
        case 442:
        case 450:
        case 451:
        case 460:
        case 470:
            return {requested, false};
        case 453:
            return off(Ev::SHIKAKE4) ? Choice{453, true} : Choice{451, false};
        default:
            return {};
    }
}

void PanelWall4::beforeCreate(int requested, int /*screen*/) {
    if (requested == 421) send("AudioMixerController", "PlayOpenShikakeSound");
}

void PanelWall4::afterCreate(int /*requested*/, int screen) {
    if (screen == 460) setHint(Const::Hint::SHIKAKE4);
}

}  // namespace fw
