#include "platform/render/CjkLineBreaks.h"

#include <string_view>

#include "platform/render/Utf8.h"

namespace fw {

namespace {

constexpr std::u32string_view kClosing =
    U"。、，．！？：；）」』】〕〉》…・ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?:;)]"
    U"}%";
// Suits stay with the number they mark ("♥4").
constexpr std::u32string_view kOpening = U"「『（【〔〈《([{♠♣♥♦";

bool closing(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}
bool opening(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}
bool latinOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Where the line that starts at `start` may end: as many characters as fit,
// then back to a place where a break is allowed.
std::size_t lineEnd(const std::u32string& text, std::size_t start, int wrapWidth,
                    const std::function<int(const std::string&)>& measure) {
    std::size_t end = start + 1;
    while (end < text.size() &&
           measure(Utf8::encode({text.data() + start, end + 1 - start})) <= wrapWidth) {
        ++end;
    }
    if (end >= text.size()) return text.size();
    const auto forbidden = [&](std::size_t at) {
        return closing(text[at]) || opening(text[at - 1]) ||
               (latinOrDigit(text[at]) && latinOrDigit(text[at - 1]));
    };
    std::size_t allowed = end;
    while (allowed > start + 1 && forbidden(allowed)) --allowed;
    // A line with no allowed break at all is cut where it is full.
    return forbidden(allowed) ? end : allowed;
}

}  // namespace

std::string breakCjkLines(std::string_view utf8, int wrapWidth,
                          const std::function<int(const std::string&)>& measure) {
    if (wrapWidth <= 0) return std::string(utf8);
    const std::u32string text = Utf8::decode(utf8);
    std::u32string out;
    std::size_t paragraph = 0;
    while (paragraph <= text.size()) {
        std::size_t stop = text.find(U'\n', paragraph);
        if (stop == std::u32string::npos) stop = text.size();
        const std::u32string line(text, paragraph, stop - paragraph);
        std::size_t start = 0;
        while (start < line.size()) {
            const std::size_t end = lineEnd(line, start, wrapWidth, measure);
            out.append(line, start, end - start);
            start = end;
            while (start < line.size() && line[start] == U' ') ++start;  // a break eats its space
            if (start < line.size()) out += U'\n';
        }
        if (stop < text.size()) out += U'\n';
        paragraph = stop + 1;
    }
    return Utf8::encode(out);
}

}  // namespace fw
