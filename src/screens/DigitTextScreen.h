#pragma once

// A combination lock whose digits are drawn as text.

#include <vector>

#include "platform/ui/Text.h"
#include "screens/SequenceEntryScreen.h"

namespace fw {

class DigitTextScreen : public SequenceEntryScreen {
public:
    std::vector<Text*> m_ButtonText;

protected:
    using SequenceEntryScreen::SequenceEntryScreen;
    void DrawDigit(int index) override;
};

}  // namespace fw
