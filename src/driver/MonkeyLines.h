#pragma once

namespace fw {
class ScriptDriver;

// `monkey SEED TAPS`: random presses, taps, waits and restarts, with the
// game's invariants checked after every step.
void installMonkeyLines(ScriptDriver& driver);

}  // namespace fw
