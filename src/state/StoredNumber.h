#pragma once

// Numbers read back from the store are only trusted within what the game can
// hold: anything else (another build's data, a hand edit, a damaged file)
// reads as the key's default, with one log line per damage and process.

#include <string>

namespace fw {

// The stored integer under key when it lies in [lo, hi]; fallback when absent or not.
int readStoredInt(const char* key, int lo, int hi, int fallback);
// The same for floats; NaN is out of every range.
float readStoredFloat(const char* key, float lo, float hi, float fallback);
// One log line for this key and complaint, the first time only.
void complainOnce(const char* key, const std::string& what);

}  // namespace fw
