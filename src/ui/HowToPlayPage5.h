#pragma once

// Page 5: a still page.

#include "ui/HowToPlayPage.h"

namespace fw {

class HowToPlayPage5 : public HowToPlayPage {
public:
    static constexpr const char* kTypeName = "HowToPlayPage5";
    static void describe(TypeBuilder<HowToPlayPage5>& t) { describePage(t); }
};

}  // namespace fw
