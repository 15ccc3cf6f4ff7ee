#include "screens/DigitTextScreen.h"

#include <string>

#include "platform/ui/Text.h"
#include "screens/ScreenParts.h"

namespace fw {

void DigitTextScreen::DrawDigit(int index) {
    if (index < 0 || index >= static_cast<int>(m_ButtonNo.size())) return;
    ScreenParts::setText(ScreenParts::at(m_ButtonText, index),
                         std::to_string(m_ButtonNo[static_cast<std::size_t>(index)]));
}

}  // namespace fw
