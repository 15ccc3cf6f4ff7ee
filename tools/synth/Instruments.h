#pragma once

// The three voices of the background music. Each adds one note into a
// Signal; `length` is how long the key is held, in seconds. Every note ends
// on an exact zero, so notes can be cut off anywhere without clicks.

#include "Signal.h"

namespace fw::synth {

// Soft electric piano: two-operator FM, bright on the strike and mellowing
// as it rings, with a slow tremolo.
void addPianoNote(Signal& out, double at, double length, double hz, double velocity);

// Round bass: a sine with a little second and third harmonic, so it is still
// heard on small speakers.
void addBassNote(Signal& out, double at, double length, double hz, double velocity);

// Music-box tine for the melody: pure fundamental, a short metallic strike
// partial, and a natural ring of its own (a comb's tines are never damped).
void addMusicBoxNote(Signal& out, double at, double hz, double velocity);

}  // namespace fw::synth
