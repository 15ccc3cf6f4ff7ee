#include "screens/Screen140.h"

#include "screens/BalanceTexture.h"
#include "screens/ScreenCommands.h"
#include "state/Const.h"

namespace fw {

void Screen140::awake() {
    BalanceTexture::show(m_ScreenImage, m_Tenbin0, m_Tenbin1, m_Tenbin2, m_Tenbin3);
}

void Screen140::OnHintBookButton() {
    send("UIController", "DispZoomBookBoard");
    ScreenCommands::setClueFlag(*this, Const::Hint::SHIKAKE8);
}

}  // namespace fw
