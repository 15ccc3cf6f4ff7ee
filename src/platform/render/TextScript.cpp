/*
 * Picks one shaping tag and direction for a whole text by looking its characters up in a table of
 * ranges.
 */
#include "platform/render/TextScript.h"

namespace fw {

namespace {

struct ScriptRange {
    char32_t first;
    char32_t last;
    const char* tag;
    bool rightToLeft;
};

// Both ends belong to a range and no two ranges overlap, so their order does not affect the
// answer.
constexpr ScriptRange kRanges[] = {
    {U'A', U'Z', "Latn", false},       {U'a', U'z', "Latn", false},
    {0x00C0, 0x024F, "Latn", false},   {0x0370, 0x03FF, "Grek", false},
    {0x0400, 0x052F, "Cyrl", false},   {0x0590, 0x05FF, "Hebr", true},
    {0x0600, 0x06FF, "Arab", true},    {0x0750, 0x077F, "Arab", true},
    {0x08A0, 0x08FF, "Arab", true},    {0x1100, 0x11FF, "Hang", false},
    {0x3040, 0x309F, "Hira", false},   {0x30A0, 0x30FF, "Kana", false},
    {0x3130, 0x318F, "Hang", false},   {0x31F0, 0x31FF, "Kana", false},
    {0x3400, 0x4DBF, "Hani", false},   {0x4E00, 0x9FFF, "Hani", false},
    {0xAC00, 0xD7AF, "Hang", false},   {0xF900, 0xFAFF, "Hani", false},
    {0xFB1D, 0xFB4F, "Hebr", true},    {0xFB50, 0xFDFF, "Arab", true},
    {0xFE70, 0xFEFC, "Arab", true},    {0xFF66, 0xFF9F, "Kana", false},
    {0x20000, 0x3FFFF, "Hani", false},
};

}  // namespace

// Spaces and ASCII digits match no range and are passed over: "12 " followed by U+05D0 gives Hebr,
// right to left. A text without a match, or an empty one, keeps the defaults.
TextScript TextScript::of(std::u32string_view text) {
    for (const char32_t c : text) {
        for (const auto& r : kRanges) {
            if (c >= r.first && c <= r.last) return {r.tag, r.rightToLeft};
        }
    }
    return {};
}

}  // namespace fw
