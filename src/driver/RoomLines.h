#pragma once

namespace fw {
class ScriptDriver;
// The lines and subjects that walk the room: go, take, select; screen.W,
// layer.NAME, boards.
void installRoomLines(ScriptDriver& driver);
}  // namespace fw
