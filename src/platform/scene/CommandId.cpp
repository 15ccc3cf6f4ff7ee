#include "platform/scene/CommandId.h"

#include <deque>
#include <limits>
#include <sstream>
#include <unordered_map>

namespace fw {
namespace {

// Heterogeneous lookup so interning a string_view does not allocate.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct NameTable {
    std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> ids;
    std::deque<std::string> names;

    std::uint32_t intern(std::string_view name) {
        auto it = ids.find(name);
        if (it != ids.end()) return it->second;
        const auto id = static_cast<std::uint32_t>(names.size());
        names.emplace_back(name);
        ids.emplace(names.back(), id);
        return id;
    }
};

NameTable& commands() {
    static NameTable table;
    return table;
}

NameTable& tags() {
    static NameTable table = [] {
        NameTable t;
        t.intern("");  // TagId 0 means untagged
        return t;
    }();
    return table;
}

}  // namespace

CommandId internCommand(std::string_view name) {
    return {commands().intern(name)};
}
const std::string& commandName(CommandId id) {
    return commands().names.at(id.value);
}
std::uint32_t commandCount() {
    return static_cast<std::uint32_t>(commands().names.size());
}

TagId internTag(std::string_view name) {
    return {tags().intern(name)};
}
const std::string& tagName(TagId id) {
    return tags().names.at(id.value);
}

int CommandArg::truncatedToInt(float v) {
    // 2^31 is exactly representable as a float; INT_MAX is not.
    constexpr float kTwoTo31 = 2147483648.0f;
    if (!(v == v)) return 0;
    if (v >= kTwoTo31) return std::numeric_limits<int>::max();
    if (v <= -kTwoTo31) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::string CommandArg::toString() const {
    switch (kind) {
        case Kind::None:
            return {};
        case Kind::Int:
            return std::to_string(i);
        case Kind::Float: {
            std::ostringstream out;
            out << f;
            return out.str();
        }
    }
    return {};
}

}  // namespace fw
