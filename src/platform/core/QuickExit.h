#pragma once

// Ending a process without handing its memory back piece by piece. At the end
// of a short run most of what is held is pixels (pictures, the off-screen
// frame) and the libraries' state; freeing it block by block, with a call to
// the system for each large one, took up to a tenth of a run that draws one frame,
// while the system takes it all back at once when the process ends.

namespace fw {

// Flushes the standard streams and ends the process with `code` at once. In
// builds that check for leaks (builtWithSanitizers) it returns instead, so that
// everything is freed and the checker sees the whole run. Whatever must reach
// the disk (the saved game) is to be closed before.
void exitWithoutFreeing(int code);

}  // namespace fw
