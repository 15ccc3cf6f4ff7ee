/*
 * Turns the screens' requests into commands sent through the calling component. Most go to a
 * receiver named by a tag; unlock() instead addresses one given object. The helpers build on each
 * other, so playButtonTap() runs through playSound() and the saving calls through toGame().
 */
#include "screens/ScreenCommands.h"

#include "platform/scene/Component.h"
#include "platform/scene/World.h"
#include "screens/Progress.h"

namespace fw {

void ScreenCommands::unlock(const Component& screen, GameObject* lockImage) {
    if (lockImage == nullptr) return;
    // Sent to the object itself, so a lock picture on another screen is not addressed.
    screen.world().sendTo(*lockImage, internCommand("UnlockKey"));
}

void ScreenCommands::goTo(const Component& screen, std::string_view wallTag, int screenNo) {
    screen.send(wallTag, "OnScreenButton", screenNo);
}

void ScreenCommands::playSound(const Component& screen, std::string_view soundCommand) {
    screen.send("AudioMixerController", soundCommand);
}

void ScreenCommands::playButtonTap(const Component& screen) {
    playSound(screen, "PlayButtonTapSound");
}

void ScreenCommands::toGame(const Component& screen, std::string_view command, int arg) {
    screen.send("GameController", command, arg);
}

void ScreenCommands::saveEvent(const Component& screen, int eventId) {
    toGame(screen, "SaveEventInfo", eventId);
}

void ScreenCommands::setClueFlag(const Component& screen, int hintId) {
    // A repeated tap on a clue already seen sends no further save command.
    if (!Progress::clueSeen(hintId)) toGame(screen, "SaveHintInfo", hintId);
}

}  // namespace fw
