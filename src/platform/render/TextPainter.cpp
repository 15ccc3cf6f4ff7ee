#include "platform/render/TextPainter.h"

#include <SDL2/SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/render/TextScript.h"
#include "platform/render/Utf8.h"
#include "platform/text/TextPackage.h"

namespace fw {

namespace {

constexpr std::size_t kTextBudget = 64u << 20;
constexpr std::uint64_t kKeepFrames = 300;
constexpr const char* kLastResortFont = "NotoSans-Regular";

std::string boldOf(const std::string& id) {
    const std::string regular = "-Regular";
    if (id.size() <= regular.size() || id.compare(id.size() - regular.size(), regular.size(), regular) != 0) {
        return {};
    }
    return id.substr(0, id.size() - regular.size()) + "-Bold";
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts), textures_(kTextBudget, kKeepFrames) {}

TextAlign TextPainter::alignFromName(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "right") return TextAlign::Right;
    return TextAlign::Center;
}

std::string TextPainter::fontFor(const TextRequest& request) {
    std::string id = request.font.empty() ? TextPackage::font() : request.font;
    if (id.empty()) id = kLastResortFont;
    return fonts_.covering(id, Utf8::decode(request.text), request.pixelSize);
}

SDL_Surface* TextPainter::render(const TextRequest& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    const std::u32string codePoints = Utf8::decode(request.text);
    std::string id = fontFor(request);
    bool syntheticBold = request.bold;
    if (request.bold) {
        const std::string bold = boldOf(id);
        if (!bold.empty() && fonts_.open(bold, request.pixelSize) != nullptr &&
            FontLibrary::hasGlyphs(fonts_.open(bold, request.pixelSize), codePoints)) {
            id = bold;
            syntheticBold = false;
        }
    }
    TTF_Font* font = fonts_.open(id, request.pixelSize, syntheticBold);
    if (font == nullptr) return nullptr;

    const TextScript script = TextScript::of(codePoints);
    const bool shaped =
        TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) == 0 &&
        TTF_SetFontScriptName(font, script.tag) == 0;
    if (!shaped && !reportedNoShaping_) {
        reportedNoShaping_ = true;
        Log::write("render: SDL_ttf has no HarfBuzz; Arabic letters will not join");
    }
    TTF_SetFontWrappedAlign(font, static_cast<int>(request.align));
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, request.text.c_str(), white, static_cast<Uint32>(std::max(0, request.wrapWidth)));
    if (surface != nullptr && (surface->w <= 0 || surface->h <= 0)) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

TextPainter::Painted TextPainter::paint(const TextRequest& request) {
    if (auto* e = textures_.find(request)) return {e->texture, e->w, e->h};
    SDL_Surface* surface = render(request);
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    if (surface != nullptr) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Texts that show nothing are kept too, so they are not shaped every frame.
    if (texture == nullptr) w = h = 0;
    textures_.insert(request, texture, w, h);
    return {texture, w, h};
}

void TextPainter::endFrame() {
    textures_.endFrame();
    fonts_.trim();
}

}  // namespace fw
