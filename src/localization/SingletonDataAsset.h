#pragma once

// The one data asset of type T the game ships: every file
// <assets>/data/*.<T::kAssetTypeName>.json is an asset of that type. Entity()
// loads it on first use when there is exactly one; with none, several, or a
// broken one it logs why and returns nullptr, and the next call looks again.
// T provides kAssetTypeName and
//   static std::unique_ptr<T> loadAsset(const std::filesystem::path&, std::string& error).

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "localization/DataAssetWithInit.h"
#include "platform/core/Log.h"

namespace fw {

template <class T>
class SingletonDataAsset : public DataAssetWithInit {
public:
    static T* Entity() {
        if (_entity != nullptr) return _entity;
        const std::string typeName = T::kAssetTypeName;
        const std::vector<std::filesystem::path> files = findAssetFiles();
        if (files.empty()) {
            Log::write(typeName + " is null!");
            return nullptr;
        }
        if (files.size() > 1) {
            Log::write(typeName + " is duplicate\uFF01");
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> asset = T::loadAsset(files.front(), error);
        if (asset == nullptr) {
            Log::write(typeName + ": cannot load " + files.front().string() + ": " + error);
            return nullptr;
        }
        loaded_ = std::move(asset);
        _entity = loaded_.get();
        _entity->InitIfNeeded();
        return _entity;
    }

    // The loaded asset, or nullptr; never searches (for code tearing down).
    static T* EntityIfLoaded() { return _entity; }

    // The assets directory; the files are looked for in its "data" folder.
    static void setResourceDirectory(std::filesystem::path assetsDirectory) {
        resourceDirectory_ = std::move(assetsDirectory);
    }
    static const std::filesystem::path& resourceDirectory() { return resourceDirectory_; }

    // Forgets the loaded asset and the directory, as in a new process.
    static void resetForTests() {
        _entity = nullptr;
        loaded_.reset();
        resourceDirectory_ = kDefaultDirectory;
    }

protected:
    static inline T* _entity = nullptr;

private:
    static constexpr const char* kDefaultDirectory = "assets";

    static std::vector<std::filesystem::path> findAssetFiles() {
        const std::string suffix = std::string(".") + T::kAssetTypeName + ".json";
        std::vector<std::filesystem::path> found;
        std::error_code ec;
        std::filesystem::directory_iterator it(resourceDirectory_ / "data", ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) continue;
            const std::string name = it->path().filename().string();
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                found.push_back(it->path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    static inline std::unique_ptr<T> loaded_;
    static inline std::filesystem::path resourceDirectory_ = kDefaultDirectory;
};

}  // namespace fw
