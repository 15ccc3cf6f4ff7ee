#pragma once

// The game's sound effects. Each function renders one finished effect: DC
// removed, faded at both ends, peak at kEffectPeak.

#include "Signal.h"

namespace fw::synth {

inline constexpr double kEffectPeak = 0.708;  // -3 dBFS

// Shared last step of every effect; `fadeOut` is long enough to hide the cut
// of whatever is still ringing. The default fade-in is short enough to keep a
// tap's attack sharp.
void finishEffect(Signal& s, double fadeOut, double fadeIn = 0.002);

// Interface taps (UiEffects.cpp).
Signal renderTap();
Signal renderSystemTap();
Signal renderGetItem();
Signal renderButtonTap();

// Paper (PaperEffects.cpp).
Signal renderBookTurnPage();
Signal renderOpenMemo();

// Locks and screws (LockEffects.cpp).
Signal renderUnlockKey();
Signal renderLockKey();
Signal renderNeji();

// Heavier mechanisms of the room (RoomEffects.cpp).
Signal renderOpenShikake();
Signal renderOpenDoor();
Signal renderOpenWall();

// The dart board and the marble run (ToyEffects.cpp).
Signal renderDarts();
Signal renderTamaRoll();

}  // namespace fw::synth
