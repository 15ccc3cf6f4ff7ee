#pragma once

// Whether hints and answers open without a rewarded video: in a development
// build, in debug mode, and in a build without advertising. The hint and
// answer buttons ask it, and the video offers ask it again.

#include "platform/device/Platform.h"
#include "state/ApplicationController.h"

namespace fw {

struct AdGate {
    static bool open() {
        return Platform::isDevelopmentBuild() || ApplicationController::onDebugMode ||
               ApplicationController::noAds;
    }
};

}  // namespace fw
