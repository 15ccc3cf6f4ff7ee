#pragma once

// The second advertising network's banner: it loads and refreshes by itself;
// the game only shows, hides, pauses and resumes it.

#include "platform/core/Vec.h"

namespace fw {

class SecondNetworkBanner {
public:
    virtual ~SecondNetworkBanner() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace fw
