/*
 * Removes DC before fading, since a later offset shift would lift the faded edges.
 */
#include "Effects.h"

namespace fw::synth {

void finishEffect(Signal& s, double fadeOut, double fadeIn) {
    s.removeDc();
    s.fadeEdges(fadeIn, fadeOut);
    s.normalisePeak(kEffectPeak);
}

}  // namespace fw::synth
