#include "platform/core/QuickExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/core/Sanitizers.h"

namespace fw {

void exitWithoutFreeing(int code) {
    if (builtWithSanitizers()) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace fw
