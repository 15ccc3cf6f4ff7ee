#include "app/WindowApp.h"

#include <iostream>

namespace fw {

int runWindow(const GameOptions&) {
    std::cerr << "fourwalls: the window is not wired in yet; use --headless --script FILE\n";
    return 1;
}

}  // namespace fw
