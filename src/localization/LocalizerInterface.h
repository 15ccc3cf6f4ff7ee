#pragma once

// Anything that redraws itself when the language or the fonts change.

namespace fw {

class LocalizerInterface {
public:
    virtual ~LocalizerInterface() = default;
    virtual void UpdateUI() = 0;
};

}  // namespace fw
