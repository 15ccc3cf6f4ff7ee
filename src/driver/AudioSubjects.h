#pragma once

namespace fw {

class ScriptDriver;

// The sound subjects of scripts: "music" (playing/stopped), "muted"
// (music,effects as true/false) and "effect" (the last effect command or none).
void installAudioSubjects(ScriptDriver& driver);

}  // namespace fw
