#pragma once

// Command and tag names are interned to small dense ids once, so dispatch is an
// index into a table instead of a chain of string compares.

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

struct CommandId {
    std::uint32_t value = 0;
    friend constexpr bool operator==(CommandId, CommandId) = default;
};

struct TagId {
    std::uint32_t value = 0;  // 0 is "no tag"
    friend constexpr bool operator==(TagId, TagId) = default;
    constexpr bool empty() const { return value == 0; }
};

CommandId internCommand(std::string_view name);
const std::string& commandName(CommandId id);
std::uint32_t commandCount();

TagId internTag(std::string_view name);
const std::string& tagName(TagId id);

// What travels with a command: nothing, one integer or one float.
struct CommandArg {
    enum class Kind : std::uint8_t { None, Int, Float };
    Kind kind = Kind::None;
    int i = 0;
    float f = 0.0f;

    static CommandArg none() { return {}; }
    static CommandArg ofInt(int v) { return {Kind::Int, v, static_cast<float>(v)}; }
    // The int a float handler's argument reads as by an int handler: truncated
    // toward zero, held to int range, NaN as 0 (a plain cast is undefined there).
    static CommandArg ofFloat(float v) { return {Kind::Float, truncatedToInt(v), v}; }
    static int truncatedToInt(float v);
    std::string toString() const;
};

}  // namespace fw
