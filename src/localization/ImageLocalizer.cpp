#include "localization/ImageLocalizer.h"

#include <algorithm>

#include "localization/LocalizationData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace fw {

void ImageLocalizer::awake() {
    const std::string where = "ImageLocalizer on " + gameObject().path();
    if (languages.size() != sprites.size()) {
        Log::write(where + ": " + std::to_string(languages.size()) + " languages but " +
                   std::to_string(sprites.size()) + " sprites; the extra ones are ignored");
    }
    // The template's pictures come first: entries set in code before waking follow them.
    std::vector<SpriteData> fromTemplate;
    const std::size_t pairs = std::min(languages.size(), sprites.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        const auto language = availableLanguageFromName(languages[i]);
        if (!language) {
            Log::write(where + ": \"" + languages[i] + "\" is not an available language");
            continue;
        }
        fromTemplate.push_back({*language, sprites[i]});
    }
    _spriteDataList.insert(_spriteDataList.begin(), fromTemplate.begin(), fromTemplate.end());
    UILocalizer::awake();
}

Sprite ImageLocalizer::GetSprite(AvailableLanguage language) const {
    for (const SpriteData& d : _spriteDataList) {
        if (d.Language == language) return d.Sprite;
    }
    return {};
}

void ImageLocalizer::SetSprite(AvailableLanguage language, Sprite sprite) {
    const auto last = std::find_if(_spriteDataList.rbegin(), _spriteDataList.rend(),
                                   [&](const SpriteData& d) { return d.Language == language; });
    if (last != _spriteDataList.rend()) _spriteDataList.erase(std::next(last).base());
    _spriteDataList.push_back({language, std::move(sprite)});
}

void ImageLocalizer::UpdateUI() {
    Image* target = _image != nullptr ? _image : gameObject().getComponent<Image>();
    if (target == nullptr) {
        if (!reportedNoImage_) {
            reportedNoImage_ = true;
            Log::write("ImageLocalizer on " + gameObject().path() + ": no Image to localise");
        }
        return;
    }
    LocalizationData* data = LocalizationData::Entity();
    if (data == nullptr) return;
    Sprite sprite = GetSprite(data->CurrentLanguage());
    if (sprite.empty()) sprite = GetSprite(LocalizationData::DefaultLanguage());
    target->sprite = std::move(sprite);
}

}  // namespace fw
