#pragma once

// The text-localisation package: a current language code ("en", "ja",
// "zh-CN", ...), its own translation table for the texts it manages, and the
// texts that follow it. Setting the code re-translates every managed text at once.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fw {

class TextPackage {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::size_t;

    static void setLanguageCode(const std::string& code);
    static const std::string& languageCode();

    // Loads the table (assets/text/text_package.json); false with a log line on a bad file.
    static bool load(const std::filesystem::path& file);
    // Loads text_package.json of dir, then every other *.json there ({"texts": {...}})
    // in name order; a key already known is logged and the first kept.
    static bool loadFolder(const std::filesystem::path& dir);

    // A folder's tables read but not yet in use. Reading touches nothing shared,
    // so it may run on another thread while the game starts; putting it in
    // place, and the log lines of what was wrong, belong on the game's thread.
    struct Table {
        std::vector<std::string> languages;
        std::map<std::string, std::string> fonts;                         // code -> font id
        std::map<std::string, std::map<std::string, std::string>> texts;  // key -> code -> text
        std::vector<std::string> problems;                                // log lines
        bool read = false;                                                // the main table was read
        bool complete = false;  // and every family's file too
    };
    static Table readFolder(const std::filesystem::path& dir);
    // Logs the table's problems and puts it in use unless its main table failed
    // (the one in use then stays); true when nothing was wrong.
    static bool install(Table table);
    static bool loaded();
    // The text of key in the current language; English when the key or the
    // language is missing (logged once per key and language).
    static std::string text(const std::string& key);
    static bool hasKey(const std::string& key);
    // The font id for the current language ("NotoSans-Regular", ...).
    static std::string font();
    static std::string fontFor(const std::string& code);
    static const std::vector<std::string>& languages();

    static ListenerId subscribe(Listener listener);
    static void unsubscribe(ListenerId id);
    static void reset();  // a new process: code and listeners cleared (the table stays)
};

}  // namespace fw
