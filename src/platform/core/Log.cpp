#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace fw {
namespace {
std::mutex& guard() {
    static std::mutex m;
    return m;
}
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
    const std::lock_guard<std::mutex> hold(guard());
    auto& kept = lines();
    kept.emplace_back(line);
    if (kept.size() > kKeep) kept.pop_front();
    if (echo()) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::string Log::last() {
    const std::lock_guard<std::mutex> hold(guard());
    return lines().empty() ? std::string() : lines().back();
}

std::deque<std::string> Log::recent() {
    const std::lock_guard<std::mutex> hold(guard());
    return lines();
}

bool Log::contains(std::string_view fragment) {
    const std::lock_guard<std::mutex> hold(guard());
    for (const auto& l : lines()) {
        if (l.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void Log::clear() {
    const std::lock_guard<std::mutex> hold(guard());
    lines().clear();
}

void Log::setEcho(bool on) {
    const std::lock_guard<std::mutex> hold(guard());
    echo() = on;
}

}  // namespace fw
