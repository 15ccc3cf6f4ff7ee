#pragma once

// What one ad load asks the network for. A named test device is served test
// creatives only, whatever the ad unit.

#include <string>

namespace fw {

struct AdRequest {
    std::string testDevice;  // empty: none named
};

}  // namespace fw
