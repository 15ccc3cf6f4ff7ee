#include "app/DesktopKeys.h"

#include "app/GameSession.h"
#include "app/PointerPress.h"
#include "platform/core/Log.h"
#include "platform/scene/CommandId.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "ui/UIController.h"

namespace fw {

namespace {

bool drawnToTap(const GameObject& o) {
    for (const auto& c : o.components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g != nullptr && g->raycastTarget && g->drawn()) return true;
    }
    return false;
}

bool within(const GameObject& o, const GameObject* root) {
    for (const GameObject* p = &o; p != nullptr; p = p->parent()) {
        if (p == root) return true;
    }
    return false;
}

UIController* uiController(World& world) {
    GameObject* o = world.findWithTag("UIController");
    return o != nullptr ? o->getComponent<UIController>() : nullptr;
}

}  // namespace

Button* DesktopKeys::shownButton(const std::string& handler, const GameObject* root) {
    Button* found = nullptr;
    session_.world().forEachObject([&](GameObject& o) {
        auto* b = o.getComponent<Button>();
        if (b == nullptr || !b->interactable || !b->isActiveAndEnabled()) return;
        if (commandName(b->onClick.handler) != handler || !drawnToTap(o)) return;
        if (root != nullptr && !within(o, root)) return;
        found = b;  // later is drawn on top
    });
    return found;
}

bool DesktopKeys::pressCentre(Button& button) {
    const Rect r = button.gameObject().worldRect();
    const Vec2 centre{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
    // Only what a tap there would reach: a covered button is not pressed.
    if (PointerPress::targetAt(session_.world(), centre) != &button.gameObject()) return false;
    session_.world().queueTap(centre);
    return true;
}

std::string DesktopKeys::back() {
    UIController* ui = uiController(session_.world());
    GameObject* boards = ui != nullptr ? ui->canvasParent : nullptr;
    if (boards != nullptr) {
        for (std::size_t i = boards->childCount(); i-- > 0;) {
            GameObject* board = boards->child(i);
            if (board->destroyed() || !board->activeInHierarchy()) continue;
            // The topmost board answers, or nothing does.
            Button* close = shownButton("OnCloseButton", board);
            return close != nullptr && pressCentre(*close) ? "close" : "none";
        }
    }
    if (ui != nullptr && ui->m_TitleUIObj != nullptr && ui->m_TitleUIObj->activeInHierarchy()) {
        const Template* ask = session_.templates().find(kQuitBoard);
        if (ask == nullptr || boards == nullptr) {
            Log::write(std::string("keys: no ") + kQuitBoard + " to ask before quitting");
            return "none";
        }
        session_.world().instantiate(*ask, boards);
        return "ask";
    }
    if (Button* backButton = shownButton("OnBackButton", nullptr)) {
        if (pressCentre(*backButton)) return "back";
    }
    return "none";
}

bool DesktopKeys::turn(bool right) {
    Button* arrow = shownButton(right ? "OnRightButton" : "OnLeftButton", nullptr);
    return arrow != nullptr && pressCentre(*arrow);
}

}  // namespace fw
