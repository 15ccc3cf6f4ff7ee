#include "platform/render/RasterDiskCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

// A file: "FWP2", width, height, the solid area (x, y, w, h), then the rows of
// ARGB8888 pixels, all little-endian.
constexpr char kMagic[4] = {'F', 'W', 'P', '2'};
constexpr std::size_t kHeader = 28;
constexpr int kBandRows = 64;
constexpr const char* kSuffix = ".px";

std::uint64_t fnv1a(const std::vector<unsigned char>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t getU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

RasterDiskCache::RasterDiskCache(fs::path dir, std::size_t byteBudget)
    : dir_(std::move(dir)), byteBudget_(byteBudget) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) {
        Log::write("render: no picture cache in " + dir_.string() + ": " + ec.message());
        usable_ = false;
        return;
    }
    trim();
}

fs::path RasterDiskCache::fileFor(const std::vector<unsigned char>& svg, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(fnv1a(svg)),
                  w, h, kSuffix);
    return dir_ / name;
}

struct RasterDiskCache::Opened {
    fs::path path;
    std::ifstream in;
};

bool RasterDiskCache::open(const std::vector<unsigned char>& svg, int w, int h, Opened& file,
                           SDL_Rect* solid) {
    if (!usable_ || w <= 0 || h <= 0) return false;
    file.path = fileFor(svg, w, h);
    file.in.open(file.path, std::ios::binary);
    if (!file.in) return false;
    const std::size_t expected =
        kHeader + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    std::error_code ec;
    const auto size = fs::file_size(file.path, ec);
    char header[kHeader] = {};
    const bool fits = !ec && size == expected && file.in.read(header, kHeader) &&
                      std::equal(kMagic, kMagic + 4, header) &&
                      getU32(header + 4) == static_cast<std::uint32_t>(w) &&
                      getU32(header + 8) == static_cast<std::uint32_t>(h);
    const SDL_Rect area{
        static_cast<int>(getU32(header + 12)), static_cast<int>(getU32(header + 16)),
        static_cast<int>(getU32(header + 20)), static_cast<int>(getU32(header + 24))};
    const bool areaFits = area.x >= 0 && area.y >= 0 && area.w >= 0 && area.h >= 0 &&
                          long{area.x} + area.w <= w && long{area.y} + area.h <= h;
    if (!fits || !areaFits) {
        discard(file);
        return false;
    }
    if (solid != nullptr) *solid = area;
    return true;
}

void RasterDiskCache::discard(Opened& file) {
    Log::write("render: cached picture " + file.path.filename().string() +
               " is damaged; it is made afresh");
    file.in.close();
    std::error_code ec;
    fs::remove(file.path, ec);
}

SDL_Surface* RasterDiskCache::load(const std::vector<unsigned char>& svg, int w, int h,
                                   SDL_Rect* solid) {
    Opened file;
    if (!open(svg, w, h, file, solid)) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool read = surface != nullptr;
    for (int y = 0; read && y < h; ++y) {
        auto* row =
            static_cast<char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        read = static_cast<bool>(file.in.read(row, static_cast<std::streamsize>(w) * 4));
    }
    if (read) {
        std::error_code ec;
        fs::last_write_time(file.path, fs::file_time_type::clock::now(), ec);  // recently used
        return surface;
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
    discard(file);
    return nullptr;
}

SDL_Texture* RasterDiskCache::loadTexture(SDL_Renderer* renderer,
                                          const std::vector<unsigned char>& svg, int w, int h,
                                          SDL_Rect* solid) {
    Opened file;
    if (!open(svg, w, h, file, solid)) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) return nullptr;
    std::vector<char> band(static_cast<std::size_t>(w) * 4 * kBandRows);
    for (int y = 0; y < h; y += kBandRows) {
        const int rows = std::min(kBandRows, h - y);
        const SDL_Rect part{0, y, w, rows};
        if (!file.in.read(band.data(), static_cast<std::streamsize>(w) * 4 * rows) ||
            SDL_UpdateTexture(texture, &part, band.data(), w * 4) != 0) {
            SDL_DestroyTexture(texture);
            discard(file);
            return nullptr;
        }
    }
    std::error_code ec;
    fs::last_write_time(file.path, fs::file_time_type::clock::now(), ec);
    return texture;
}

void RasterDiskCache::save(const std::vector<unsigned char>& svg, SDL_Surface* surface,
                           const SDL_Rect& solid) {
    if (!usable_ || !writable_ || surface == nullptr) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return;
    std::string data(kMagic, 4);
    putU32(data, static_cast<std::uint32_t>(argb->w));
    putU32(data, static_cast<std::uint32_t>(argb->h));
    for (int v : {solid.x, solid.y, solid.w, solid.h})
        putU32(data, static_cast<std::uint32_t>(std::max(0, v)));
    data.reserve(kHeader + static_cast<std::size_t>(argb->w) * argb->h * 4);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        data.append(row, static_cast<std::size_t>(argb->w) * 4);
    }
    const fs::path file = fileFor(svg, argb->w, argb->h);
    SDL_FreeSurface(argb);
    // Written aside and renamed, so a reader never meets half a file.
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) {
            // Once: a full or read-only disk would fail for every picture.
            Log::write("render: cannot keep pictures in " + dir_.string() +
                       "; new ones are rasterised afresh on every start");
            writable_ = false;
            std::error_code ec;
            fs::remove(part, ec);
            return;
        }
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) fs::remove(part, ec);
}

void RasterDiskCache::trim() {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const auto bytes = e.file_size(ec);
        if (ec) continue;
        if (e.path().extension() != kSuffix) {
            if (e.path().extension() == ".part") fs::remove(e.path(), ec);  // left by a crash
            continue;
        }
        entries.push_back({e.path(), e.last_write_time(ec), bytes});
        total += bytes;
    }
    if (total <= byteBudget_) return;
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& e : entries) {
        if (total <= byteBudget_) break;
        fs::remove(e.path, ec);
        total -= e.bytes;
    }
}

}  // namespace fw
