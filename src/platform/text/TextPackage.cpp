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

namespace {

// Reads the main table of file into table; false, with the reason in
// table.problems, when it cannot be read or is not a text table.
bool readMainTable(const std::filesystem::path& file, TextPackage::Table& table) {
    std::string content;
    if (!readFileText(file, content)) {
        table.problems.push_back("text: cannot read " + file.string());
        return false;
    }
    try {
        const auto j = nlohmann::json::parse(content);
        table.languages = j.at("languages").get<std::vector<std::string>>();
        for (auto& [code, font] : j.at("fonts").items())
            table.fonts[code] = font.get<std::string>();
        for (auto& [key, row] : j.at("texts").items()) {
            for (auto& [code, text] : row.items()) table.texts[key][code] = text.get<std::string>();
        }
    } catch (const std::exception& e) {
        table.problems.push_back("text: " + file.string() +
                                 " is not a valid text table: " + e.what());
        return false;
    }
    return true;
}

// Adds the texts of one family's file to table; a key it already has stays.
bool readExtraTable(const std::filesystem::path& file, TextPackage::Table& table) {
    std::string content;
    readFileText(file, content);  // one that cannot be read fails to parse, and says so
    try {
        const auto j = nlohmann::json::parse(content);
        decltype(table.texts) added;
        for (auto& [key, row] : j.at("texts").items()) {
            if (table.texts.count(key) != 0) {
                table.problems.push_back("text: " + file.string() + " repeats the key " + key +
                                         "; kept the first");
                continue;
            }
            for (auto& [code, text] : row.items()) added[key][code] = text.get<std::string>();
        }
        table.texts.merge(added);
    } catch (const std::exception& e) {
        table.problems.push_back("text: " + file.string() +
                                 " is not a valid text table: " + e.what());
        return false;
    }
    return true;
}

}  // namespace

bool TextPackage::load(const std::filesystem::path& file) {
    Table table;
    table.read = readMainTable(file, table);
    table.complete = table.read;
    return install(std::move(table));
}

TextPackage::Table TextPackage::readFolder(const std::filesystem::path& dir) {
    Table table;
    table.read = readMainTable(dir / "text_package.json", table);
    if (!table.read) return table;
    // Each family of texts (hints, menus, ...) may keep its own file beside the
    // main table, so that the people who write them do not edit one file.
    std::vector<std::filesystem::path> extra;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".json" && entry.path().filename() != "text_package.json")
            extra.push_back(entry.path());
    }
    std::sort(extra.begin(), extra.end());
    table.complete = true;
    for (const auto& file : extra) table.complete = readExtraTable(file, table) && table.complete;
    return table;
}

bool TextPackage::install(Table table) {
    for (const auto& line : table.problems) Log::write(line);
    // A table that failed leaves the one in use standing.
    if (!table.read) return false;
    auto& s = state();
    s.languages = std::move(table.languages);
    s.fonts = std::move(table.fonts);
    s.texts = std::move(table.texts);
    s.loaded = true;
    return table.complete;
}

bool TextPackage::loadFolder(const std::filesystem::path& dir) {
    return install(readFolder(dir));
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
