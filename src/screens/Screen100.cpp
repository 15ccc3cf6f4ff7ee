#include "screens/Screen100.h"

#include "platform/ui/Image.h"
#include "screens/Progress.h"
#include "screens/ScreenParts.h"
#include "state/Const.h"

namespace fw {

void Screen100::awake() {
    const bool cabinetOpen = Progress::eventOn(Const::Event::SHIKAKE1);
    ScreenParts::show(m_Image100Obj, Progress::eventOff(Const::Event::SHIKAKE1));
    ScreenParts::show(m_Image101Obj, cabinetOpen);
    const Sprite* pictures[] = {&m_Tenbin0, &m_Tenbin1, &m_Tenbin2, &m_Tenbin3};
    ScreenParts::setSprite(m_TenbinImage, *pictures[Progress::balancePicture()]);
}

}  // namespace fw
