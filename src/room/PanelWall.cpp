#include "room/PanelWall.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

using App = ApplicationController;

void PanelWall::openScreen(int n) {
    clearScreens();
    App::hintScreenNo = 0;
    const Choice choice = choose(n);
    if (choice.screen == 0) return;
    const Template* tpl = templateFor(choice.screen);
    if (tpl == nullptr || m_CanvasParent == nullptr) {
        Log::write("wall " + std::to_string(wallNo()) + ": no template for screen " +
                   std::to_string(choice.screen) + "; nothing shown");
        return;
    }
    if (choice.hintScreen) App::hintScreenNo = n;
    beforeCreate(n, choice.screen);
    GameObject* screen = world().instantiate(*tpl, m_CanvasParent);
    if (screen != nullptr) {
        screen->setLocalPosition({0.0f, 0.0f, 0.0f});
        shown_ = screen;
        shownNo_ = choice.screen;
    }
    afterCreate(n, choice.screen);
}

bool PanelWall::showScreenDirectly(int screenNo) {
    const Template* tpl = templateFor(screenNo);
    if (tpl == nullptr || m_CanvasParent == nullptr) return false;
    clearScreens();
    GameObject* screen = world().instantiate(*tpl, m_CanvasParent);
    screen->setLocalPosition({0.0f, 0.0f, 0.0f});
    shown_ = screen;
    shownNo_ = screenNo;
    return true;
}

void PanelWall::openBaseScreen() {
    openScreen(wallNo() * 100);
}

void PanelWall::clearScreens() {
    shown_ = nullptr;
    shownNo_ = 0;
    if (m_CanvasParent == nullptr) return;
    while (m_CanvasParent->childCount() > 0) {
        world().destroy(m_CanvasParent->child(m_CanvasParent->childCount() - 1));
    }
}

int PanelWall::currentScreenNo() const {
    if (shown_ == nullptr || m_CanvasParent == nullptr) return 0;
    // A screen may have closed itself (ScreenOnBack); then nothing is shown.
    for (std::size_t i = 0; i < m_CanvasParent->childCount(); ++i) {
        if (m_CanvasParent->child(i) == shown_) return shownNo_;
    }
    return 0;
}

const Template* PanelWall::templateFor(int screen) const {
    const auto& numbers = screenNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != screen) continue;
        return i < m_ScreenObj.size() ? m_ScreenObj[i].get() : nullptr;
    }
    return nullptr;
}

void PanelWall::setHint(int hintId) const {
    if (App::hintInfo[hintId] == Const::HintInfo::OFF)
        send("GameController", "SaveHintInfo", hintId);
}

}  // namespace fw
