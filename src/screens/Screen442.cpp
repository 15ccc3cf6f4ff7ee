#include "screens/Screen442.h"

#include "platform/scene/World.h"
#include "screens/ScreenCommands.h"

namespace fw {

void Screen442::awake() {
    ScreenCommands::playSound(*this, "PlayOpenWallSound");
    // Owned by the screen: if it is left before the panel is up, the wall stays here.
    auto& tweens = world().tweens();
    auto slide = tweens.sequence(&gameObject());
    slide.appendInterval(kDelaySeconds);
    if (m_WallObj != nullptr) {
        slide.append(tweens.moveLocalY(*m_WallObj, kOpenY, kSlideSeconds));
    } else {
        slide.appendInterval(kSlideSeconds);
    }
    slide.appendCallback([this] { ScreenCommands::goTo(*this, "PanelWall4", 440); });
    slide.play();
}

}  // namespace fw
