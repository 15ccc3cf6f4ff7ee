#pragma once

namespace fw {
class ScriptDriver;
// The simulated web of headless runs (web hold|fail|serve FILE|answer FILE|none)
// and the subjects banner, web-requests and review-requests.
void installLinksLines(ScriptDriver& driver);
}  // namespace fw
