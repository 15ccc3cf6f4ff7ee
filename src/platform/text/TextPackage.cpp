#include "platform/text/TextPackage.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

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
    std::ifstream in(file);
    if (!in) {
        Log::write("text: cannot read " + file.string());
        return false;
    }
    nlohmann::json j;
    try {
        in >> j;
        s.texts.clear();
        s.fonts.clear();
        s.languages = j.at("languages").get<std::vector<std::string>>();
        for (auto& [code, font] : j.at("fonts").items()) s.fonts[code] = font.get<std::string>();
        for (auto& [key, row] : j.at("texts").items()) {
            for (auto& [code, text] : row.items()) s.texts[key][code] = text.get<std::string>();
        }
    } catch (const std::exception& e) {
        Log::write("text: " + file.string() + " is not a valid text table: " + e.what());
        return false;
    }
    s.loaded = true;
    return true;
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
