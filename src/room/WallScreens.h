#pragma once

// The four walls' tables by wall number, for code that plans routes through the
// room without the walls' components at hand (the script driver, tests).

#include <vector>

namespace fw {

// The screen wall `wall` (1-4) would show now for a request of `requested`;
// 0 when the number is not that wall's or the wall does not exist.
int chooseScreenOnWall(int wall, int requested);
// The screen numbers of wall `wall` (1-4), in template order; empty for no wall.
const std::vector<int>& screenListOfWall(int wall);

}  // namespace fw
