/*
 * Writes a key's text and the current language's font into a Text component, falling back step by
 * step when the table has no text for it.
 */
#include "localization/TextLocalizer.h"

#include "localization/LocalizationData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace fw {

void TextLocalizer::UpdateUI() {
    // An assigned _text wins; otherwise the component is looked up afresh on each call.
    Text* target = _text != nullptr ? _text : gameObject().getComponent<Text>();
    if (target == nullptr) {
        // The flag limits the log to one line per component.
        if (!reportedNoText_) {
            reportedNoText_ = true;
            Log::write("TextLocalizer on " + gameObject().path() + ": no Text to localise");
        }
        return;
    }
    LocalizationData* data = LocalizationData::Entity();
    if (data == nullptr) return;
    target->text = textToShow(*data);
    target->font = data->GetLocalizedFont();
}

std::string TextLocalizer::textToShow(LocalizationData& data) const {
    if (auto text = data.FindLocalizedText(Key)) return *std::move(text);
    const std::string keyName = localizedTextKeyName(Key);
    // The lookup above already reported the gap.
    if (const ExcelData* row = data.GetExcelData(keyName)) {
        const auto english =
            static_cast<std::size_t>(availableLanguageValue(LocalizationData::DefaultLanguage()));
        // A row can be shorter than the language list, so the index is checked before the cell; an
        // empty cell counts as missing.
        if (english < row->DataList.size() && !row->DataList[english].empty()) {
            return row->DataList[english];
        }
    }
    return keyName;
}

}  // namespace fw
