#include "room/PanelWall2.h"

#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {
using App = ApplicationController;
}  // namespace

const std::vector<int>& PanelWall2::screenList() {
    static const std::vector<int> list = {200, 210, 220, 221, 222, 223};
    return list;
}

PanelWall::Choice PanelWall2::chooseFor(int requested) {
    switch (requested) {
        case 200:
        case 210:
        case 220:
        case 221:
        case 222:
        case 223:
            return {requested, false};
        default:
            return {};
    }
}

void PanelWall2::afterCreate(int /*requested*/, int screen) {
    if (screen == 210) setHint(Const::Hint::SHIKAKE1);
}

}  // namespace fw
