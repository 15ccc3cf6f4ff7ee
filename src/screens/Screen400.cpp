/*
 * Draws the chairs once on waking from the shared isuMuki string and never writes it back.
 */
#include "screens/Screen400.h"

#include "platform/ui/Image.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenParts.h"
#include "state/ApplicationController.h"

namespace fw {

void Screen400::awake() {
    const std::vector<Sprite>* sprites[] = {&m_ChairSprite1, &m_ChairSprite2, &m_ChairSprite3,
                                            &m_ChairSprite4};
    // Four chairs, highest facing 3: the same limits Screen410 uses when it reads this string, so
    // change both together.
    const auto facings = PuzzleDigits::read(ApplicationController::isuMuki, 4, 3);
    for (int i = 0; i < 4; ++i) {
        ScreenParts::setSprite(ScreenParts::at(m_ChairImage, i), *sprites[i],
                               facings[static_cast<std::size_t>(i)]);
    }
}

}  // namespace fw
