#include "platform/core/QuickExit.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace fw {

bool exitFreesEverything() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

void exitWithoutFreeing(int code) {
    if (exitFreesEverything()) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace fw
