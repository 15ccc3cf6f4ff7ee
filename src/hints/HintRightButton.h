#pragma once

// The right arrow of a hint template: passes its tap on to the template and,
// while shown, nudges its arrow to the right again and again so the player
// sees there is more to read.

#include "hints/HintPageButton.h"
#include "platform/tween/TweenHandle.h"

namespace fw {

class HintRightButton : public HintPageButton<HintRightButton> {
public:
    static constexpr const char* kTypeName = "HintRightButton";
    static constexpr const char* kCommand = "OnRightButton";

    TweenHandle tween;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace fw
