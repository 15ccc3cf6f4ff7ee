#pragma once

namespace fw {
class ScriptDriver;
// Subjects of the menu's boards: language-checks, sound-sliders.
void installMenuLines(ScriptDriver& driver);
}  // namespace fw
