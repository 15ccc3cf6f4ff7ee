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
