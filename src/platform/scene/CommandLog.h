#pragma once

// Every dispatched command, in order: the spy behind the script driver's
// expect-sent and the --trace output.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/CommandId.h"

namespace fw {

struct SentCommand {
    std::string target;  // the tag, or the object's name for a direct send
    CommandId command;
    CommandArg arg;
};

class CommandLog {
public:
    void record(std::string_view target, CommandId command, CommandArg arg);
    const std::vector<SentCommand>& entries() const { return entries_; }
    // Start a new window: entries before the mark are no longer looked at.
    void mark() { entries_.clear(); }
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    // Whether a send needs to be written down at all (checked before formatting it).
    bool active() const { return recording_ || static_cast<bool>(listener_); }
    // Called for every command as it is sent (the --trace printer).
    void setListener(std::function<void(const SentCommand&)> listener) {
        listener_ = std::move(listener);
    }

private:
    std::vector<SentCommand> entries_;
    std::function<void(const SentCommand&)> listener_;
    bool recording_ = true;
};

}  // namespace fw
