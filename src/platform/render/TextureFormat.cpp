#include "platform/render/TextureFormat.h"

namespace fw {

Uint32 nativeAlphaFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 f = info.texture_formats[i];
            if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_BITSPERPIXEL(f) == 32 &&
                SDL_ISPIXELFORMAT_ALPHA(f))
                return f;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Texture* createNativeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    const Uint32 format = nativeAlphaFormat(renderer);
    if (surface->format->format == format) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (converted == nullptr) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted);
    SDL_FreeSurface(converted);
    return texture;
}

}  // namespace fw
