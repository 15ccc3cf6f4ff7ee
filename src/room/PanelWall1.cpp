#include "room/PanelWall1.h"

#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {
using App = ApplicationController;
}  // namespace

const std::vector<int>& PanelWall1::screenList() {
    static const std::vector<int> list = {100, 110, 111, 116, 117, 120, 130,
                                          140, 150, 151, 160, 170, 180};
    return list;
}

PanelWall::Choice PanelWall1::chooseFor(int requested) {
    namespace Ev = Const::Event;
    const auto on = [](int e) { return App::eventInfo[e] == Const::EventInfo::ON; };
    switch (requested) {
        case 100:
        case 116:
        case 130:
        case 140:
        case 151:
        case 160:
        case 170:
        case 180:
            return {requested, false};
        case 110:
            if (!on(Ev::SHIKAKE1)) return {110, false};
            return {on(Ev::THROW_DARTS) ? 117 : 111, false};
        case 111:
            return {on(Ev::THROW_DARTS) ? 117 : 111, false};
        case 120:
            return {120, true};
        case 150:
            return on(Ev::SHIKAKE2) ? Choice{151, false} : Choice{150, true};
        default:
            return {};
    }
}

void PanelWall1::afterCreate(int /*requested*/, int screen) {
    if (screen == 180) setHint(Const::Hint::SHIKAKE2);
}

}  // namespace fw
