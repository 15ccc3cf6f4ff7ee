#include "platform/text/TextPackage.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"

namespace fw {
namespace {

struct PackageState {
    std::string code;
    std::map<std::string, std::map<std::string, std::string>> texts;  // key -> code -> text
    std::map<std::string, std::string> fonts;                         // code -> font id
    std::vector<std::string> languages;
    std::map<TextPackage::ListenerId, TextPackage::Listener> listeners;
    TextPackage::ListenerId nextId = 1;
    bool loaded = false;
    std::set<std::string> reported;
};

PackageState& state() {
    static PackageState s;
    return s;
}

}  // namespace

void TextPackage::setLanguageCode(const std::string& code) {
    auto& s = state();
    s.code = code;
    // Copy: a listener may unsubscribe itself or others while we notify.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        if (s.listeners.count(id) != 0) listener();
    }
}

const std::string& TextPackage::languageCode() {
    return state().code;
}

bool TextPackage::load(const std::filesystem::path& file) {
    auto& s = state();
    std::string content;
    if (!readFileText(file, content)) {
        Log::write("text: cannot read " + file.string());
        return false;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(content);
        // Read whole into locals: a table that fails half-way leaves the old one standing.
        auto languages = j.at("languages").get<std::vector<std::string>>();
        decltype(s.fonts) fonts;
        decltype(s.texts) texts;
        for (auto& [code, font] : j.at("fonts").items()) fonts[code] = font.get<std::string>();
        for (auto& [key, row] : j.at("texts").items()) {
            for (auto& [code, text] : row.items()) texts[key][code] = text.get<std::string>();
        }
        s.languages = std::move(languages);
        s.fonts = std::move(fonts);
        s.texts = std::move(texts);
    } catch (const std::exception& e) {
        Log::write("text: " + file.string() + " is not a valid text table: " + e.what());
        return false;
    }
    s.loaded = true;
    return true;
}

bool TextPackage::loadFolder(const std::filesystem::path& dir) {
    if (!load(dir / "text_package.json")) return false;
    // Each family of texts (hints, menus, ...) may keep its own file beside the
    // main table, so that the people who write them do not edit one file.
    std::vector<std::filesystem::path> extra;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".json" && entry.path().filename() != "text_package.json")
            extra.push_back(entry.path());
    }
    std::sort(extra.begin(), extra.end());
    auto& s = state();
    bool allGood = true;
    for (const auto& file : extra) {
        std::string content;
        readFileText(file, content);  // one that cannot be read fails to parse, and says so
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(content);
            decltype(s.texts) added;
            for (auto& [key, row] : j.at("texts").items()) {
                if (s.texts.count(key) != 0) {
                    Log::write("text: " + file.string() + " repeats the key " + key +
                               "; kept the first");
                    continue;
                }
                for (auto& [code, text] : row.items()) added[key][code] = text.get<std::string>();
            }
            s.texts.merge(added);
        } catch (const std::exception& e) {
            Log::write("text: " + file.string() + " is not a valid text table: " + e.what());
            allGood = false;
        }
    }
    return allGood;
}

bool TextPackage::loaded() {
    return state().loaded;
}

bool TextPackage::hasKey(const std::string& key) {
    return state().texts.count(key) != 0;
}

std::string TextPackage::text(const std::string& key) {
    auto& s = state();
    auto row = s.texts.find(key);
    if (row == s.texts.end()) {
        if (s.reported.insert(key).second) Log::write("text: no text for key \"" + key + "\"");
        return key;
    }
    auto cell = row->second.find(s.code);
    if (cell != row->second.end() && !cell->second.empty()) return cell->second;
    if (s.reported.insert(key + "/" + s.code).second) {
        Log::write("text: \"" + key + "\" has no " + s.code + " text; showing English");
    }
    auto en = row->second.find("en");
    return en == row->second.end() ? key : en->second;
}

std::string TextPackage::fontFor(const std::string& code) {
    auto& s = state();
    auto it = s.fonts.find(code);
    if (it != s.fonts.end()) return it->second;
    it = s.fonts.find("en");
    return it == s.fonts.end() ? std::string() : it->second;
}

std::string TextPackage::font() {
    return fontFor(state().code);
}

const std::vector<std::string>& TextPackage::languages() {
    return state().languages;
}

TextPackage::ListenerId TextPackage::subscribe(Listener listener) {
    auto& s = state();
    const ListenerId id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void TextPackage::unsubscribe(ListenerId id) {
    state().listeners.erase(id);
}

void TextPackage::reset() {
    state().code.clear();
    state().listeners.clear();
}

}  // namespace fw
