#include "platform/core/Log.h"

#include <cstdio>

namespace fw {
namespace {
std::deque<std::string>& lines() {
    static std::deque<std::string> kept;
    return kept;
}
bool& echo() {
    static bool on = true;
    return on;
}
}  // namespace

void Log::write(std::string_view line) {
    auto& kept = lines();
    kept.emplace_back(line);
    if (kept.size() > kKeep) kept.pop_front();
    if (echo()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::string Log::last() {
    return lines().empty() ? std::string() : lines().back();
}

const std::deque<std::string>& Log::recent() {
    return lines();
}

bool Log::contains(std::string_view fragment) {
    for (const auto& l : lines()) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::clear() {
    lines().clear();
}

void Log::setEcho(bool on) {
    echo() = on;
}

}  // namespace fw
