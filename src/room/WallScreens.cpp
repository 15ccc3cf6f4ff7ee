#include "room/WallScreens.h"

#include "room/PanelWall1.h"
#include "room/PanelWall2.h"
#include "room/PanelWall3.h"
#include "room/PanelWall4.h"

namespace fw {

int chooseScreenOnWall(int wall, int requested) {
    switch (wall) {
        case 1:
            return PanelWall1::chooseScreen(requested);
        case 2:
            return PanelWall2::chooseScreen(requested);
        case 3:
            return PanelWall3::chooseScreen(requested);
        case 4:
            return PanelWall4::chooseScreen(requested);
        default:
            return 0;
    }
}

const std::vector<int>& screenListOfWall(int wall) {
    static const std::vector<int> none;
    switch (wall) {
        case 1:
            return PanelWall1::screenList();
        case 2:
            return PanelWall2::screenList();
        case 3:
            return PanelWall3::screenList();
        case 4:
            return PanelWall4::screenList();
        default:
            return none;
    }
}

}  // namespace fw
