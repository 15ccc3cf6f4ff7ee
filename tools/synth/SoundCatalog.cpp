/*
 * Hands out a fixed table pairing output file names with the functions that render them; nothing
 * is rendered until a caller invokes an entry.
 */
#include "SoundCatalog.h"

#include <array>

#include "Effects.h"
#include "Music.h"

namespace fw::synth {

std::span<const SoundEntry> soundCatalog() {
    static constexpr std::array<SoundEntry, 15> kSounds{{
        {"tap.wav", renderTap},
        {"tap_system.wav", renderSystemTap},
        {"get_item.wav", renderGetItem},
        {"button_tap.wav", renderButtonTap},
        {"unlock_key.wav", renderUnlockKey},
        {"lock_key.wav", renderLockKey},
        {"book_turn_page.wav", renderBookTurnPage},
        {"open_memo.wav", renderOpenMemo},
        {"open_shikake.wav", renderOpenShikake},
        {"open_door.wav", renderOpenDoor},
        {"neji.wav", renderNeji},
        {"darts.wav", renderDarts},
        {"open_wall.wav", renderOpenWall},
        {"tama_roll.wav", renderTamaRoll},
        {"music.wav", renderMusic},
    }};
    // The returned span only points at the array, which must be static to outlive this call.
    return kSounds;
}

}  // namespace fw::synth
