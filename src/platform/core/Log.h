#pragma once

// The debug log: every line goes to stderr (unless silenced by a test) and the
// last lines are kept so the script driver and tests can read them. Any thread
// may write: the headless driver makes its screen while the game boots.

#include <deque>
#include <string>
#include <string_view>

namespace fw {

class Log {
public:
    static void write(std::string_view line);
    // The most recent line, or an empty string when nothing was written.
    static std::string last();
    // A copy of the kept lines, oldest first.
    static std::deque<std::string> recent();
    static bool contains(std::string_view fragment);
    static void clear();
    // Tests that provoke an error silence stderr and check the kept lines.
    static void setEcho(bool echo);

private:
    static constexpr std::size_t kKeep = 200;
};

}  // namespace fw
