// The baseline for the game's cold start and memory: a bare SDL2 + SDL2_ttf
// program that makes an off-screen software renderer of the same size, opens
// the two fonts the title uses, and draws one frame of text. Nothing else: no
// image library, no scene, no store, no templates.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int w = argc > 2 ? std::atoi(argv[1]) : 1080;
    const int h = argc > 2 ? std::atoi(argv[2]) : 1920;
    if (TTF_Init() != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) return 1;
    const char* fonts[] = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                           "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
    TTF_Font* opened[2] = {};
    for (int i = 0; i < 2; ++i) opened[i] = TTF_OpenFont(fonts[i], 48);
    SDL_SetRenderDrawColor(renderer, 40, 30, 25, 255);
    SDL_RenderClear(renderer);
    int y = 100;
    for (TTF_Font* font : opened) {
        if (font == nullptr) continue;
        SDL_Surface* text =
            TTF_RenderUTF8_Blended(font, "Four Walls", SDL_Color{255, 255, 255, 255});
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, text);
        SDL_Rect dst{100, y, text->w, text->h};
        SDL_RenderCopy(renderer, tex, nullptr, &dst);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(text);
        y += 100;
    }
    SDL_RenderPresent(renderer);
    for (TTF_Font* f : opened) {
        if (f != nullptr) TTF_CloseFont(f);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    std::puts("drawn");
    return 0;
}
