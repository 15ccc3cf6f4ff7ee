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
// The coins in the bar and on the balance: each 0 to 3, both 0 when their sum
// is more coins than the room holds (one of them lies, and neither says which).
void readStoredCoinCounts(const char* barKey, const char* balanceKey, int& bar, int& balance);
// One log line for this key and complaint, the first time only.
void complainOnce(const char* key, const std::string& what);

}  // namespace fw
