#include "platform/scene/CommandLog.h"

namespace fw {

void CommandLog::record(std::string_view target, CommandId command, CommandArg arg) {
    if (!recording_ && !listener_) return;
    SentCommand sent{std::string(target), command, arg};
    if (listener_) listener_(sent);
    if (recording_) entries_.push_back(std::move(sent));
}

}  // namespace fw
