#pragma once

namespace fw {
class ScriptDriver;
// "tapareas on|off" shows or hides the outline of every tap area; the subject
// "tapareas" reads it.
void installTapAreaLines(ScriptDriver& driver);
}  // namespace fw
