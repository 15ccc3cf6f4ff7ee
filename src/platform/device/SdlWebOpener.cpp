#include "platform/device/SdlWebOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/device/Platform.h"

namespace fw {

void installSdlWebOpener() {
    Platform::device().openUrl = [](const std::string& url) {
        // Only secure web addresses leave the game; anything else is refused.
        if (url.rfind("https://", 0) != 0) {
            Log::write("web: refused to open \"" + url + "\" (not an https:// address)");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::write(std::string("web: could not open: ") + SDL_GetError());
    };
}

}  // namespace fw
