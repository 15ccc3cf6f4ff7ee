#pragma once

// Chinese and Japanese lines may break between any two characters, but a line
// must not start with closing punctuation (。、，！」) nor end with opening
// punctuation (「（), and a number or a Latin word stays whole. Left to the
// font library, a full line pushes a lone "。" onto the next one; so the
// breaks are chosen here, from the width of each candidate line, and written
// into the text as "\n".

#include <functional>
#include <string>
#include <string_view>

namespace fw {

// measure gives the width in pixels of a line of text (UTF-8).
std::string breakCjkLines(std::string_view utf8, int wrapWidth,
                          const std::function<int(const std::string&)>& measure);

}  // namespace fw
