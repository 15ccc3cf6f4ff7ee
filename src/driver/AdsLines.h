#pragma once

namespace fw {
class ScriptDriver;

// The `ads` lines that steer the simulated advertising network, and the
// `ads` subject that tells what it shows.
void installAdsLines(ScriptDriver& driver);
}  // namespace fw
