/*
 * Builds the version line by parsing the chosen scene's JSON, searching its object tree for the
 * controller component and reading two numbers from it. Settings in the options win over the
 * scene's numbers. Problems with the file or the numbers come back as text in place of the
 * version.
 */
#include "app/VersionText.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>

namespace fw {

namespace {

using nlohmann::json;

// Depth-first search: a node's own components are checked before its children, and the first match
// wins. The result points into the given document, so that must outlive it.
const json* findController(const json& node) {
    if (!node.is_object()) return nullptr;
    if (const auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const json& c : *it) {
            if (c.is_object() && c.value("type", "") == "ApplicationController") return &c;
        }
    }
    if (const auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const json& child : *it) {
            if (const json* found = findController(child)) return found;
        }
    }
    return nullptr;
}

// An override that stoi cannot convert, such as "abc", gives nullopt and does not fall back to the
// scene's number.
std::optional<int> setting(const GameOptions& options, const json& controller,
                           const std::string& name) {
    if (const auto it = options.settings.find(name); it != options.settings.end()) {
        try {
            return std::stoi(it->second);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    const auto it = controller.find(name);
    if (it == controller.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// Puts a dot before each character but the first: 215 becomes "2.1.5" and 7 stays "7".
std::string digitByDigit(int number) {
    std::string out;
    for (const char c : std::to_string(number)) {
        if (!out.empty()) out += '.';
        out += c;
    }
    return out;
}

}  // namespace

std::string versionText(const GameOptions& options) {
    const auto file = options.assetsDir / "scenes" / (options.scene + ".json");
    std::ifstream in(file);
    json scene;
    try {
        // A file that did not open fails here as well, since parsing an empty stream throws.
        scene = json::parse(in);
    } catch (const json::exception&) {
        return "Four Walls (no version: " + file.string() + " cannot be read)";
    }
    const json* controller = findController(scene);
    if (controller == nullptr) return "Four Walls (no version in " + file.string() + ")";
    const auto version = setting(options, *controller, "setVersionNo");
    const auto build = setting(options, *controller, "setBuildNo");
    // A negative version is refused because its minus sign would be split off like a digit: -12
    // would read "-.1.2".
    if (!version || !build || *version < 0) {
        return "Four Walls (no version in " + file.string() + ")";
    }
    return "Four Walls " + digitByDigit(*version) + " (version " + std::to_string(*version) +
           ", build " + std::to_string(*build) + ")";
}

}  // namespace fw
