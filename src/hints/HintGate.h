#pragma once

// Whether the hint and answer boards open without a rewarded video first: in
// a development build, in debug mode, and when advertising is off.

#include "platform/device/Platform.h"
#include "state/ApplicationController.h"

namespace fw {

inline bool hintGateOpen() {
    return Platform::isDevelopmentBuild() || ApplicationController::onDebugMode ||
           ApplicationController::noAds;
}

}  // namespace fw
