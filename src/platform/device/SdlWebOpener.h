#pragma once

namespace fw {
// Hands web addresses to the system browser through SDL_OpenURL (which starts
// no shell). Headless runs keep the default: the address is only recorded.
void installSdlWebOpener();
}  // namespace fw
