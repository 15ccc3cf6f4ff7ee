#pragma once

// One wall of the room: owns a canvas on which at most one screen is shown.
// "OnScreenButton" n destroys what the wall shows and creates the screen that
// the event state calls for; each wall's table (its subclass) decides which
// screen that is and what else happens. Every wall shares this open and clear
// logic.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class PanelWall : public Component {
public:
    GameObject* m_CanvasParent = nullptr;  // registered as m_PanelWallNCanvasParent
    std::vector<TemplateRef> m_ScreenObj;  // in the order of screenNumbers()

    // What a request opens in the current state.
    struct Choice {
        int screen = 0;           // 0: not in the table, nothing is shown
        bool hintScreen = false;  // the request marks the open puzzle for the hint board
    };

    // The handlers of every wall ("OnScreenButton", "GameStartInitProc",
    // "ClearScreen"; each subclass binds them under those names).
    void openScreen(int n);
    void openBaseScreen();
    void clearScreens();

    // The screen shown now, 0 for none.
    int currentScreenNo() const;
    // Shows a screen of this wall as it is, without the table or its extra
    // steps (contact sheets and screenshots of any screen in any state).
    bool showScreenDirectly(int screen);

protected:
    template <class T>
    static void describeWall(TypeBuilder<T>& t, const char* canvasParentField) {
        t.field(canvasParentField, &PanelWall::m_CanvasParent)
            .field("m_ScreenObj", &PanelWall::m_ScreenObj)
            .template handler<&T::OnScreenButton>("OnScreenButton")
            .template handler<&T::GameStartInitProc>("GameStartInitProc")
            .template handler<&T::ClearScreen>("ClearScreen");
    }

    // The wall's number (1-4); its base screen is 100 times it.
    virtual int wallNo() const = 0;
    // The screen numbers of the wall's templates, in the order of m_ScreenObj.
    virtual const std::vector<int>& screenNumbers() const = 0;
    virtual Choice choose(int requested) const = 0;
    // The extra steps of a table row, around the screen's creation.
    virtual void beforeCreate(int /*requested*/, int /*screen*/) {}
    virtual void afterCreate(int /*requested*/, int /*screen*/) {}

    // Switches a clue on unless it already is.
    void setHint(int hintId) const;

private:
    const Template* templateFor(int screen) const;

    GameObject* shown_ = nullptr;
    int shownNo_ = 0;
};

}  // namespace fw
