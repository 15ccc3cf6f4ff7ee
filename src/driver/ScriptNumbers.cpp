#include "driver/ScriptNumbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "driver/ScriptDriver.h"

namespace fw {
namespace {

[[noreturn]] void refuse(const std::string& text, double lo, double hi, const std::string& what) {
    // %g keeps the bounds short whatever their type.
    char bounds[64];
    std::snprintf(bounds, sizeof bounds, "%g to %g", lo, hi);
    throw MalformedLine{what + " needs a number from " + bounds + ", found " + text};
}

}  // namespace

int scriptInt(const std::string& text, long long lo, long long hi, const std::string& what) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        refuse(text, double(lo), double(hi), what);
    }
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) refuse(text, double(lo), double(hi), what);
    return static_cast<int>(v);
}

float scriptFloat(const std::string& text, double lo, double hi, const std::string& what) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        refuse(text, lo, hi, what);
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || v < lo || v > hi) refuse(text, lo, hi, what);
    return static_cast<float>(v);
}

}  // namespace fw
