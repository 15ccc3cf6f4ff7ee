#pragma once

#include <SDL2/SDL.h>

namespace fw {

// The renderer's own 32-bit format with alpha. A texture in any other layout is
// swizzled pixel by pixel at every draw, which in software costs several times a
// plain copy; converting once when the texture is made avoids that.
Uint32 nativeAlphaFormat(SDL_Renderer* renderer);

// `surface` as a texture of `renderer` in the renderer's native format.
SDL_Texture* createNativeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace fw
