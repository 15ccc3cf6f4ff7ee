#pragma once

namespace fw {
class ScriptDriver;
// The desktop's keys and pointer in scripts: key, drag; subjects quit, area.
void installDesktopLines(ScriptDriver& driver);
}  // namespace fw
