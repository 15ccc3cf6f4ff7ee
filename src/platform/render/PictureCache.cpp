#include "platform/render/PictureCache.h"
#include "platform/render/RuntimePictures.h"
#include "platform/render/SolidArea.h"
#include "platform/render/SvgBand.h"
#include "platform/render/SvgSize.h"
#include "platform/render/TextureFormat.h"

#include "platform/render/SdlImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"

namespace fw {

namespace {

constexpr std::size_t kDiskBudget = 192u << 20;
constexpr long kDiskMinPixels = 64L * 64L;
constexpr std::uint64_t kKeepFrames = 300;
// A picture whose size changed this many frames running is animating.
constexpr int kAnimatingStreak = 2;
constexpr const char* kEngineSvgPrefix = "@svg:";
// A piece of an SVG: "<file>#x,y,w,h", the rectangle in the units of its root.
constexpr char kPieceMark = '#';
constexpr unsigned kMaxRasterThreads = 8;
// A large picture is drawn in at most this many bands, of at least this many rows.
constexpr int kMaxBands = 4;
constexpr int kMinBandRows = 32;
// Pixels being rasterised at once, as bytes of surfaces not yet textures: many
// icons go side by side, a screen-sized picture mostly alone.
constexpr long kRasterBytesInFlight = 6L << 20;

bool hasSvgExtension(const std::string& name) {
    const std::string ext = std::filesystem::path(name).extension().string();
    return ext.size() == 4 && (ext == ".svg" || ext == ".SVG");
}

// SDL hands back null for an empty buffer (and one beyond int range); every
// reader goes through here so none passes that null on.
SDL_RWops* readerOf(const std::vector<unsigned char>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool looksLikeSvg(const std::vector<unsigned char>& bytes) {
    const std::string head(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 256));
    return head.find("<svg") != std::string::npos;
}

// The size the rasteriser draws a picture of natural size `natural` at to
// cover w x h: it scales uniformly.
std::pair<long, long> coverSize(const PictureCache::Size& natural, int w, int h) {
    if (natural.w <= 0 || natural.h <= 0) return {w, h};
    const double sx = static_cast<double>(w) / natural.w;
    const double sy = static_cast<double>(h) / natural.h;
    if (sx >= sy) return {w, std::lround(natural.h * sx)};
    return {std::lround(natural.w * sy), h};
}

// A picture drawn in bands: the surface the bands are copied into, and how many
// are still being drawn.
struct Assembly {
    std::once_flag made;
    SDL_Surface* surface = nullptr;
    int left = 0;
    std::string error;
};

std::string_view textOf(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Rows [top, top + rows) of the SVG's picture w pixels wide, or nullptr.
SDL_Surface* rasteriseBand(const std::vector<unsigned char>& svg, int w, int top, int rows) {
    const auto band = svgBand(textOf(svg), w, top, rows);
    if (!band) {
        SDL_SetError("the picture cannot be cut into bands");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(band->data(), static_cast<int>(band->size()));
    if (rw == nullptr) return nullptr;
    SDL_Surface* drawn = SdlImage::loadSizedSvg(rw, w, 0);
    SDL_RWclose(rw);
    // The rasteriser rounds the scaled size up, so it may be a pixel larger.
    if (drawn != nullptr &&
        (drawn->w < w || drawn->w > w + 1 || drawn->h < rows || drawn->h > rows + 1)) {
        SDL_SetError("a band came out %d x %d instead of %d x %d", drawn->w, drawn->h, w, rows);
        SDL_FreeSurface(drawn);
        return nullptr;
    }
    return drawn;
}

// What the workers do: a picture, or a band of one.
struct RasterTask {
    std::size_t index = 0;
    int top = 0;
    int rows = 0;  // the picture's height: all of it
};

// A picture of a batch, as the plan sees it.
struct Planned {
    int w = 0;
    int h = 0;
    bool drawn = false;     // rasterised (not read back from the disk cache)
    bool cuttable = false;  // may be cut into bands
};

// The tasks of a batch, the largest picture first: the frame waits for the last
// one to finish, and a large one started last would be drawn alone while the
// rest idle. A picture to be drawn that is larger than half of a worker's share
// of the batch's pixels is cut into bands (at most kMaxBands of at least
// kMinBandRows), and its bands follow one another.
std::vector<RasterTask> planRasterTasks(const std::vector<Planned>& pictures, unsigned threads) {
    long drawnPixels = 0;
    for (const Planned& p : pictures)
        if (p.drawn) drawnPixels += static_cast<long>(p.w) * p.h;
    const long share = std::max(1L, drawnPixels / (2L * std::max(1u, threads)));
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return static_cast<long>(pictures[a].w) * pictures[a].h >
               static_cast<long>(pictures[b].w) * pictures[b].h;
    });
    std::vector<RasterTask> tasks;
    for (std::size_t i : order) {
        const Planned& p = pictures[i];
        const long pixels = static_cast<long>(p.w) * p.h;
        int bands = 1;
        if (p.drawn && p.cuttable && pixels > share) {
            bands = static_cast<int>(std::min<long>(kMaxBands, (pixels + share - 1) / share));
            bands = std::min(bands, p.h / kMinBandRows);
        }
        if (bands < 2) {
            tasks.push_back({i, 0, p.h});
            continue;
        }
        const int rows = (p.h + bands - 1) / bands;
        for (int top = 0; top < p.h; top += rows)
            tasks.push_back({i, top, std::min(rows, p.h - top)});
    }
    return tasks;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : renderer_(renderer),
      artDir_(std::move(artDir)),
      textures_(PictureCache::kTextureBudget, kKeepFrames) {}

void PictureCache::fail(const std::string& name, Source& s, const std::string& why) {
    s.broken = true;
    const bool engineSvg = name.rfind(kEngineSvgPrefix, 0) == 0;
    Log::write("render: picture \"" + (engineSvg ? name.substr(0, 48) + "..." : name) + "\" " +
               why);
}

std::string PictureCache::pieceName(const std::string& name, int x, int y, int w, int h) {
    return name + kPieceMark + std::to_string(x) + ',' + std::to_string(y) + ',' +
           std::to_string(w) + ',' + std::to_string(h);
}

void PictureCache::loadPiece(const std::string& name, std::size_t mark, Source& s) {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    char end = 0;
    const std::string region = name.substr(mark + 1);
    if (std::sscanf(region.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &end) != 4 || x < 0 || y < 0 ||
        w <= 0 || h <= 0)
        return fail(name, s, "names no piece of a picture");
    const Source* whole = source(name.substr(0, mark));
    if (whole == nullptr || !whole->svg) return fail(name, s, "is a piece of no SVG");
    if (long{x} + w > whole->natural.w || long{y} + h > whole->natural.h)
        return fail(name, s, "lies outside its picture");
    const auto piece =
        svgPiece(textOf(whole->bytes), {static_cast<double>(x), static_cast<double>(y),
                                        static_cast<double>(w), static_cast<double>(h)});
    if (!piece) return fail(name, s, "cannot be cut from its picture");
    s.bytes.assign(piece->begin(), piece->end());
    s.svg = true;
    s.natural = {w, h};
}

void PictureCache::loadSource(const std::string& name, Source& s) {
    if (const auto mark = name.rfind(kPieceMark); mark != std::string::npos &&
                                                  name.rfind(kEngineSvgPrefix, 0) != 0 &&
                                                  !RuntimePictures::isRuntimeName(name)) {
        return loadPiece(name, mark, s);
    }
    if (name.rfind(kEngineSvgPrefix, 0) == 0) {
        const std::string_view svg =
            std::string_view(name).substr(std::string_view(kEngineSvgPrefix).size());
        s.bytes.assign(svg.begin(), svg.end());
        s.svg = true;
    } else if (RuntimePictures::isRuntimeName(name)) {
        const RuntimePicture* picture = RuntimePictures::find(name);
        if (picture == nullptr) return fail(name, s, "is no longer kept");
        s.runtime = true;
        s.natural = {picture->width, picture->height};
        return;
    } else {
        std::ifstream in(artDir_ / name, std::ios::binary);
        if (!in) return fail(name, s, "is missing (looked in " + artDir_.string() + ")");
        s.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        s.svg = hasSvgExtension(name) || looksLikeSvg(s.bytes);
    }
    if (s.bytes.empty()) return fail(name, s, "is empty");
    // An SVG's declared size is read from its text: rasterising it just to
    // learn the size cost as much as drawing it.
    if (s.svg) {
        const auto declared = declaredSvgSize(textOf(s.bytes));
        if (declared) {
            s.natural = {declared->first, declared->second};
            return;
        }
        // Every picture of the game declares its size; one that does not is not
        // handed to the rasteriser, which leaks on text it cannot parse.
        return fail(name, s, "cannot be read: it declares no size (width and height, or viewBox)");
    }
    SDL_RWops* rw = readerOf(s.bytes);
    if (rw == nullptr) return fail(name, s, std::string("cannot be read: ") + SDL_GetError());
    SDL_Surface* probe = s.svg ? SdlImage::loadSizedSvg(rw, 0, 0) : SdlImage::load(rw, false);
    SDL_RWclose(rw);
    if (probe == nullptr) return fail(name, s, std::string("cannot be read: ") + SDL_GetError());
    s.natural = {probe->w, probe->h};
    SDL_FreeSurface(probe);
    if (s.natural.w <= 0 || s.natural.h <= 0) fail(name, s, "has no size");
}

PictureCache::Source* PictureCache::source(const std::string& name) {
    auto it = sources_.find(name);
    if (it == sources_.end()) {
        it = sources_.emplace(name, Source{}).first;
        loadSource(name, it->second);
    }
    return it->second.broken ? nullptr : &it->second;
}

std::optional<PictureCache::Size> PictureCache::naturalSize(const std::string& name) {
    const Source* s = source(name);
    if (s == nullptr) return std::nullopt;
    return s->natural;
}

std::string PictureCache::resourceFile(const std::string& resource) {
    if (RuntimePictures::isRuntimeName(resource)) return resource;
    auto it = resourceFiles_.find(resource);
    if (it != resourceFiles_.end()) return it->second;
    std::string found;
    std::error_code ec;
    if (std::filesystem::path(resource).has_extension() &&
        std::filesystem::is_regular_file(artDir_ / resource, ec)) {
        found = resource;
    } else {
        for (const char* ext : {".svg", ".png"}) {
            if (std::filesystem::is_regular_file(artDir_ / (resource + ext), ec)) {
                found = resource + ext;
                break;
            }
        }
    }
    if (found.empty())
        Log::write("render: no picture resource \"" + resource + "\" (.svg or .png)");
    resourceFiles_[resource] = found;
    return found;
}

bool PictureCache::noteSize(Source& s, Size size) {
    const std::uint64_t frame = textures_.frame();
    if (s.frame != frame) {
        const bool continues = s.frame != UINT64_MAX && s.frame + 1 == frame && s.newSizeThisFrame;
        s.newSizeStreak = continues ? s.newSizeStreak + 1 : 0;
        s.lastSizes.swap(s.sizes);
        s.sizes.clear();
        s.newSizeThisFrame = false;
        s.frame = frame;
    }
    const bool isNew = std::find(s.lastSizes.begin(), s.lastSizes.end(), size) == s.lastSizes.end();
    s.newSizeThisFrame = s.newSizeThisFrame || isNew;
    if (std::find(s.sizes.begin(), s.sizes.end(), size) == s.sizes.end()) s.sizes.push_back(size);
    return isNew && s.newSizeStreak >= kAnimatingStreak;
}

SDL_Texture* PictureCache::texture(const std::string& name, int w, int h) {
    if (name.empty() || w <= 0 || h <= 0) return nullptr;
    Source* s = source(name);
    if (s == nullptr) return nullptr;
    if (!s->svg) return rasterTexture(name, *s);
    return svgTexture(name, *s, w, h);
}

namespace {
Uint32 packed(SDL_Color c) {
    return (Uint32{c.r} << 24) | (Uint32{c.g} << 16) | (Uint32{c.b} << 8) | Uint32{c.a};
}

// Multiplies every pixel by the tint, as drawing with colour and alpha
// modulation would.
void multiply(SDL_Surface* surface, SDL_Color tint) {
    if (SDL_LockSurface(surface) != 0) return;
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r = 0;
            Uint8 g = 0;
            Uint8 b = 0;
            Uint8 a = 0;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(r * tint.r / 255),
                                 static_cast<Uint8>(g * tint.g / 255),
                                 static_cast<Uint8>(b * tint.b / 255),
                                 static_cast<Uint8>(a * tint.a / 255));
        }
    }
    SDL_UnlockSurface(surface);
}
}  // namespace

SDL_Texture* PictureCache::tintedTexture(const std::string& name, int w, int h, SDL_Color tint) {
    if (name.empty() || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    const Key key{name, w, h, packed(tint)};
    if (key.tint == kUntinted) return nullptr;
    if (auto* e = textures_.find(key)) return e->texture;
    const std::uint64_t frame = textures_.frame();
    auto [asked, first] = tintAsked_.try_emplace(key, frame);
    const bool steady = !first && asked->second + 1 == frame;
    asked->second = frame;
    if (!steady) return nullptr;
    Source* s = source(name);
    if (s == nullptr || !s->svg) return nullptr;  // pictures that are not SVG keep modulating
    SDL_Rect untintedSolid{};
    SDL_Surface* surface = rasterised(*s, w, h, untintedSolid);
    if (surface == nullptr) return nullptr;
    multiply(surface, tint);
    SDL_Texture* t =
        upload(key, *s, surface, tint.a == 255 ? std::optional(untintedSolid) : std::nullopt);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* PictureCache::colourPlate(SDL_Color colour, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    const Key key{"colour plate", w, h, packed(colour)};
    if (auto* e = textures_.find(key)) return e->texture;
    // Lockable in software, so it can be faded into the frame directly.
    SDL_Texture* t = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGB888,
        drawsInSoftware(renderer_) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
    if (t == nullptr) return nullptr;
    const Uint32 pixel = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | Uint32{colour.b};
    const std::vector<Uint32> row(static_cast<std::size_t>(w), pixel);
    for (int y = 0; y < h; ++y) {
        const SDL_Rect line{0, y, w, 1};
        SDL_UpdateTexture(t, &line, row.data(), w * 4);
    }
    return keep(key, t, w, h, SDL_Rect{0, 0, w, h});
}

SDL_Texture* PictureCache::textureFromSvg(const std::string& svg, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    const std::string name = kEngineSvgPrefix + svg;
    Source* s = source(name);
    return s == nullptr ? nullptr : svgTexture(name, *s, w, h);
}

SDL_Texture* PictureCache::rasterTexture(const std::string& name, Source& s) {
    const Key key{name, 0, 0};
    if (auto* e = textures_.find(key)) return e->texture;
    if (s.runtime) return runtimeTexture(key, s);
    SDL_RWops* rw = readerOf(s.bytes);
    SDL_Surface* surface = rw != nullptr ? SdlImage::load(rw, true) : nullptr;
    if (surface == nullptr) {
        fail(name, s, std::string("cannot be decoded: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* t = upload(key, s, surface);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* PictureCache::runtimeTexture(const Key& key, Source& s) {
    const RuntimePicture* picture = RuntimePictures::find(key.name);
    if (picture == nullptr || picture->width > kMaxSide || picture->height > kMaxSide ||
        picture->rgba.size() != static_cast<std::size_t>(picture->width) * picture->height * 4) {
        fail(key.name, s, "has no pixels to show");
        return nullptr;
    }
    // The surface only borrows the pixels for the upload.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(picture->rgba.data()), picture->width, picture->height, 32,
        picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        fail(key.name, s, std::string("cannot become a surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* t = upload(key, s, surface);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* PictureCache::svgTexture(const std::string& keyName, Source& s, int w, int h) {
    // Beyond what a texture holds the picture is drawn stretched from the largest it can be.
    if (w > kMaxSide || h > kMaxSide) {
        const float fit = static_cast<float>(kMaxSide) / static_cast<float>(std::max(w, h));
        w = std::max(1, static_cast<int>(static_cast<float>(w) * fit));
        h = std::max(1, static_cast<int>(static_cast<float>(h) * fit));
    }
    const Key key{keyName, w, h};
    const bool animating = noteSize(s, {w, h});
    if (auto* e = textures_.find(key)) return e->texture;
    if (animating) {
        if (SDL_Texture* t = standIn(keyName, {w, h})) return t;
    }
    const bool noted = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.keyName == keyName && p.w == w && p.h == h;
    });
    if (noted) return nullptr;
    // Kept on disk, where a texture is locked in its own pixels: the texture is
    // made here, and a worker decompresses the picture straight into it with the
    // frame's other new pictures (a title or a screen is many of them). A
    // surface from a worker would be a second copy to allocate, fill and upload.
    // One not kept is rasterised there.
    if (deferRasterising_ && locksKeptInPlace(w, h)) {
        pending_.push_back({keyName, &s, w, h, disk_->keptEntry(s.bytes, w, h)});
        return nullptr;
    }
    SDL_Rect solid{};
    if (SDL_Texture* kept = keptTexture(s, w, h, solid)) return keep(key, kept, w, h, solid);
    if (deferRasterising_) {
        // Rasterised (or, for a renderer of another pixel format, read back from
        // the disk cache) on worker threads with the frame's other new pictures.
        pending_.push_back({keyName, &s, w, h, {}});
        return nullptr;
    }
    SDL_Surface* surface = rasterised(s, w, h, solid);
    if (surface == nullptr) {
        fail(keyName, s, std::string("cannot be rasterised: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* t = upload(key, s, surface, solid);
    SDL_FreeSurface(surface);
    return t;
}

SDL_Texture* PictureCache::standIn(const std::string& keyName, Size wanted) {
    std::optional<Key> best;
    long bestScore = 0;
    textures_.visitFrom(Key{keyName, 0, 0}, [&](const Key& k, const auto&) {
        if (k.name != keyName) return false;
        if (k.tint != kUntinted) return true;
        // Prefer the nearest size, a larger one over a smaller one.
        const long dw = k.w - wanted.w;
        const long dh = k.h - wanted.h;
        long score = std::labs(dw) + std::labs(dh);
        if (dw < 0 || dh < 0) score *= 2;
        if (!best || score < bestScore) {
            best = k;
            bestScore = score;
        }
        return true;
    });
    if (!best) return nullptr;
    return textures_.find(*best)->texture;  // marked drawn, so it stays while it stands in
}

void PictureCache::keepRastersIn(const std::filesystem::path& dir) {
    disk_ = std::make_unique<RasterDiskCache>(dir, kDiskBudget);
}

bool PictureCache::locksKeptInPlace(int w, int h) const {
    return disk_ != nullptr && static_cast<long>(w) * h >= kDiskMinPixels &&
           RasterDiskCache::locksInPlace(renderer_);
}

SDL_Texture* PictureCache::keptTexture(const Source& s, int w, int h, SDL_Rect& solid) {
    // Straight from the file into a texture when the renderer draws that format.
    if (disk_ == nullptr || static_cast<long>(w) * h < kDiskMinPixels) return nullptr;
    if (nativeAlphaFormat(renderer_) != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    return disk_->loadTexture(renderer_, s.bytes, w, h, &solid);
}

SDL_Surface* PictureCache::rasterised(const Source& s, int w, int h, SDL_Rect& solid) {
    // A 140-pixel icon takes a millisecond to rasterise and a twentieth of that to
    // read back; only the tiniest pictures are not worth a file.
    const bool worthKeeping = disk_ != nullptr && static_cast<long>(w) * h >= kDiskMinPixels;
    if (worthKeeping) {
        if (SDL_Surface* kept = disk_->load(s.bytes, w, h, &solid)) return kept;
    }
    SDL_Surface* drawn = rasteriseSvg(s, w, h);
    if (drawn == nullptr) return nullptr;
    solid = largestSolidArea(drawn);
    if (worthKeeping) disk_->save(s.bytes, drawn, solid);
    return drawn;
}

SDL_Surface* PictureCache::rasteriseSvg(const Source& s, int w, int h) {
    // The rasteriser scales uniformly, so it draws at the scale that covers the
    // whole rectangle; a stretched picture is then resampled to the exact size.
    const float sx = static_cast<float>(w) / static_cast<float>(s.natural.w);
    const float sy = static_cast<float>(h) / static_cast<float>(s.natural.h);
    SDL_RWops* rw = readerOf(s.bytes);
    if (rw == nullptr) return nullptr;
    SDL_Surface* drawn =
        sx >= sy ? SdlImage::loadSizedSvg(rw, w, 0) : SdlImage::loadSizedSvg(rw, 0, h);
    SDL_RWclose(rw);
    if (drawn == nullptr || (drawn->w == w && drawn->h == h)) return drawn;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, drawn->format->format);
    if (exact == nullptr) {
        SDL_FreeSurface(drawn);
        return nullptr;
    }
    if (std::abs(drawn->w - w) <= 1 && std::abs(drawn->h - h) <= 1) {
        // Rounding: copy as is rather than blur the whole picture by resampling.
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(drawn, nullptr, exact, nullptr);
    } else {
        SDL_SoftStretchLinear(drawn, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(drawn);
    return exact;
}

SDL_Rect PictureCache::solidArea(SDL_Texture* texture) {
    // A texture of this cache points at the solid area kept beside it.
    const auto* solid = static_cast<const SDL_Rect*>(SDL_GetTextureUserData(texture));
    return solid != nullptr ? *solid : SDL_Rect{0, 0, 0, 0};
}

SDL_Texture* PictureCache::upload(const Key& key, Source& s, SDL_Surface* surface,
                                  std::optional<SDL_Rect> solid) {
    SDL_Texture* t = createNativeTexture(renderer_, surface);
    if (t == nullptr) {
        fail(key.name, s, std::string("cannot become a texture: ") + SDL_GetError());
        return nullptr;
    }
    return keep(key, t, surface->w, surface->h, solid ? *solid : largestSolidArea(surface));
}

SDL_Texture* PictureCache::keep(const Key& key, SDL_Texture* t, int w, int h, SDL_Rect solid) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto& entry = textures_.insert(key, t, w, h, solid);
    SDL_SetTextureUserData(t, &entry.extra);
    return t;
}

void PictureCache::rasterisePending() {
    if (pending_.empty()) return;
    struct Done {
        std::size_t index = 0;
        SDL_Surface* surface = nullptr;
        SDL_Rect solid{};
        RasterDiskCache::Read kept;     // what the disk cache had
        RasterDiskCache::Packed fresh;  // a new entry for it
        // A kept picture read into its texture, or why not (then drawn afresh).
        RasterDiskCache::Into into = RasterDiskCache::Into::Missing;
        std::string error;  // SDL's error text is per thread, so it travels with the result
    };
    const auto keepsOnDisk = [&](const Pending& p) {
        return disk_ != nullptr && static_cast<long>(p.w) * p.h >= kDiskMinPixels;
    };
    // Kept ones were noted to be read into textures made here (`kept`) where a
    // texture is locked in its own pixels, had straight into textures before
    // they were noted by another renderer of the disk cache's pixel format,
    // and for a renderer of another format are read here into surfaces.
    const Uint32 native = nativeAlphaFormat(renderer_);
    const bool triedStraight = native == SDL_PIXELFORMAT_ARGB8888;
    const auto readsBack = [&](const Pending& p) { return !triedStraight && keepsOnDisk(p); };
    // Asked here: the disk cache's state is this thread's.
    const bool keepsNew = disk_ != nullptr && disk_->keepsNew();
    // Each finished picture goes to this thread at once, which makes its texture
    // and frees it while the others are still being read or drawn: a new
    // screen's pictures are never all held twice, as surfaces and as textures.
    std::mutex lock;
    std::condition_variable finished;
    std::condition_variable roomMade;
    std::deque<Done> results;
    long bytesInFlight = 0;
    // What a picture holds until its texture is made: the surface it is drawn
    // into, and a stretched one's resampled copy beside it.
    const auto bytesOf = [&](const Pending& p) {
        const long exact = 4L * p.w * p.h;
        const auto [drawnW, drawnH] = coverSize(p.source->natural, p.w, p.h);
        const bool resampled = std::abs(drawnW - p.w) > 1 || std::abs(drawnH - p.h) > 1;
        return 4L * drawnW * drawnH + (resampled ? exact : 0L);
    };
    // A large picture among few is cut into bands drawn by several workers at
    // once, so that the frame does not wait for one worker drawing it alone
    // while the rest idle (the title's logo took half of a new install's first
    // frame that way).
    std::vector<Planned> planned;
    for (const Pending& p : pending_) {
        const bool drawn = !readsBack(p) && p.kept.empty();
        planned.push_back({p.w, p.h, drawn, drawn && cutsIntoBands(p)});
    }
    const std::vector<RasterTask> tasks = planRasterTasks(planned, workerCount());
    std::vector<Assembly> assemblies(pending_.size());
    for (const RasterTask& t : tasks)
        if (t.rows != pending_[t.index].h) ++assemblies[t.index].left;
    // What each picture holds in flight until its texture is made: its surface
    // (and a stretched one's resampled copy), or its bands and the whole; a
    // kept one is read into its texture.
    std::vector<long> holds(pending_.size(), 0);
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const Pending& p = pending_[i];
        if (assemblies[i].left > 0)
            holds[i] = 8L * p.w * p.h;
        else if (p.kept.empty())
            holds[i] = bytesOf(p);
    }
    std::vector<char> admitted(pending_.size(), 0);
    // Room is made first for the new textures and for the surfaces they are
    // drawn in, so that what the budget holds and what is being drawn never
    // add up past it.
    std::size_t comingBytes = 0;
    long drawnBytes = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        comingBytes += static_cast<std::size_t>(pending_[i].w) * pending_[i].h * 4;
        drawnBytes += holds[i];
    }
    textures_.makeRoom(comingBytes +
                       static_cast<std::size_t>(std::min(drawnBytes, kRasterBytesInFlight)));
    // The kept ones' textures, locked for the workers to fill, are made here
    // (textures are this thread's) once the workers have started: a worker
    // reads one in as soon as its texture is made, while the next is being
    // made. One that cannot be made or locked row for row is drawn afresh.
    std::vector<SDL_Texture*> keptTextures(pending_.size(), nullptr);
    std::vector<void*> keptPixels(pending_.size(), nullptr);
    std::vector<char> keptMade(pending_.size(), 0);
    std::condition_variable textureMade;
    const auto makeKeptTexture = [&](std::size_t i) {
        const Pending& p = pending_[i];
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, p.w, p.h);
        void* pixels = nullptr;
        int pitch = 0;
        if (t != nullptr &&
            (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0 || pitch != p.w * 4)) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
        {
            const std::lock_guard<std::mutex> hold(lock);
            keptTextures[i] = t;
            keptPixels[i] = t != nullptr ? pixels : nullptr;
            keptMade[i] = 1;
        }
        textureMade.notify_all();
    };
    const auto keptPixelsOf = [&](std::size_t i) {
        std::unique_lock<std::mutex> hold(lock);
        textureMade.wait(hold, [&] { return keptMade[i] != 0; });
        return keptPixels[i];
    };
    // A picture done, its solid area found and packed for the disk here, so
    // that what is left for the main thread is making the texture and writing
    // a file.
    const auto finish = [&](Done& d, const Pending& p) {
        if (d.surface == nullptr) return;
        d.solid = largestSolidArea(d.surface);
        if (keepsNew && keepsOnDisk(p)) d.fresh = disk_->pack(p.source->bytes, d.surface, d.solid);
    };
    const auto deliver = [&](Done d) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            results.push_back(std::move(d));
        }
        finished.notify_one();
    };
    // One band: drawn, copied into its place in the renderer's format, and the
    // picture finished by the worker that draws its last band.
    const auto drawBand = [&](const RasterTask& t) {
        const Pending& p = pending_[t.index];
        Assembly& a = assemblies[t.index];
        std::call_once(
            a.made, [&] { a.surface = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, native); });
        std::string error;
        SDL_Surface* band = rasteriseBand(p.source->bytes, p.w, t.top, t.rows);
        if (band == nullptr || a.surface == nullptr ||
            SDL_ConvertPixels(p.w, t.rows, band->format->format, band->pixels, band->pitch, native,
                              static_cast<Uint8*>(a.surface->pixels) +
                                  static_cast<std::ptrdiff_t>(t.top) * a.surface->pitch,
                              a.surface->pitch) != 0)
            error = SDL_GetError();
        SDL_FreeSurface(band);
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (a.error.empty()) a.error = error;
            if (--a.left > 0) return;
        }
        Done d;
        d.index = t.index;
        if (a.error.empty()) {
            d.surface = a.surface;
        } else {
            // Drawn whole instead; only if that fails too is the picture missing.
            SDL_FreeSurface(a.surface);
            d.surface = intoFormat(rasteriseSvg(*p.source, p.w, p.h), native);
            if (d.surface == nullptr) d.error = a.error + "; whole: " + SDL_GetError();
        }
        finish(d, p);
        deliver(std::move(d));
    };
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t n; (n = next.fetch_add(1)) < tasks.size();) {
            const RasterTask& t = tasks[n];
            const Pending& p = pending_[t.index];
            {
                // A picture is let in whole, by the first of its tasks to find
                // room; its other bands never wait. They follow it in the list,
                // so a picture let in is always finished and the room it holds
                // given back.
                std::unique_lock<std::mutex> hold(lock);
                roomMade.wait(hold, [&] {
                    return admitted[t.index] != 0 || bytesInFlight == 0 ||
                           bytesInFlight + holds[t.index] <= kRasterBytesInFlight;
                });
                if (admitted[t.index] == 0) {
                    admitted[t.index] = 1;
                    bytesInFlight += holds[t.index];
                }
            }
            if (t.rows != p.h) {
                drawBand(t);
                continue;
            }
            Done d;
            d.index = t.index;
            if (void* pixels = p.kept.empty() ? nullptr : keptPixelsOf(t.index)) {
                d.into = disk_->readInto(p.kept, p.w, p.h, pixels, &d.solid);
                if (d.into == RasterDiskCache::Into::Read) {
                    deliver(std::move(d));
                    continue;
                }
            }
            if (readsBack(p)) d.kept = disk_->read(p.source->bytes, p.w, p.h);
            if (d.kept.surface != nullptr) {
                d.kept.surface = intoFormat(d.kept.surface, native);
                d.surface = d.kept.surface;
                d.solid = d.kept.solid;
            } else {
                d.surface = intoFormat(rasteriseSvg(*p.source, p.w, p.h), native);
                if (d.surface == nullptr) d.error = SDL_GetError();
                finish(d, p);
            }
            deliver(std::move(d));
        }
    };
    workers_->start(work,
                    static_cast<unsigned>(std::min<std::size_t>(tasks.size(), workers_->size())));
    // In the order the workers take them.
    for (const RasterTask& t : tasks) {
        if (!pending_[t.index].kept.empty() && keptMade[t.index] == 0) makeKeptTexture(t.index);
    }
    // Here alone: textures, the disk cache's folder and the log are not shared.
    for (std::size_t taken = 0; taken < pending_.size(); ++taken) {
        Done d;
        {
            std::unique_lock<std::mutex> hold(lock);
            finished.wait(hold, [&] { return !results.empty(); });
            d = std::move(results.front());
            results.pop_front();
        }
        Pending& p = pending_[d.index];
        // A damaged entry is removed before a fresh one is written in its place.
        if (readsBack(p)) disk_->settle(p.source->bytes, p.w, p.h, d.kept);
        if (SDL_Texture* t = keptTextures[d.index]) {
            SDL_UnlockTexture(t);
            disk_->settle(p.kept, d.into);
            if (d.into == RasterDiskCache::Into::Read) {
                keep(Key{p.keyName, p.w, p.h}, t, p.w, p.h, d.solid);
            } else {
                SDL_DestroyTexture(t);
            }
        }
        if (d.into == RasterDiskCache::Into::Read) {
            // In its texture already.
        } else if (d.surface == nullptr) {
            fail(p.keyName, *p.source, "cannot be rasterised: " + d.error);
        } else {
            if (d.kept.surface == nullptr && d.fresh.size > 0) disk_->store(d.fresh);
            upload(Key{p.keyName, p.w, p.h}, *p.source, d.surface, d.solid);
            SDL_FreeSurface(d.surface);
        }
        {
            const std::lock_guard<std::mutex> hold(lock);
            bytesInFlight -= holds[d.index];
        }
        roomMade.notify_all();
    }
    workers_->wait();
    pending_.clear();
}

unsigned PictureCache::workerCount() {
    if (!workers_) {
        // SDL keeps an error text for each thread that met one and frees it
        // only when asked on that thread.
        workers_ = std::make_unique<WorkerPool>(
            std::max(1u, std::min(kMaxRasterThreads, std::thread::hardware_concurrency())),
            [] { SDL_TLSCleanup(); });
    }
    return static_cast<unsigned>(workers_->size());
}

bool PictureCache::cutsIntoBands(const Pending& p) const {
    // Only a picture drawn at its own proportions, as the rasteriser draws it
    // across its width; a stretched one is resampled as a whole.
    const auto [drawnW, drawnH] = coverSize(p.source->natural, p.w, p.h);
    if (drawnW != p.w || std::abs(drawnH - p.h) > 1) return false;
    return svgCanBeCut(textOf(p.source->bytes));
}

void PictureCache::endFrame() {
    const std::uint64_t frame = textures_.frame();
    std::erase_if(tintAsked_, [frame](const auto& asked) { return asked.second + 1 < frame; });
    textures_.endFrame();
}

void PictureCache::releaseTextures() {
    textures_.clear();
    tintAsked_.clear();
}

}  // namespace fw
