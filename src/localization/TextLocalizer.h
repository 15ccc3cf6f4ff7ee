#pragma once

// Shows one table text in the current language, with that language's font.
// A key whose row is missing or lacks the language shows the English text,
// else the key name, so a gap in the table is visible but never blank.

#include "localization/LocalizedTextKey.h"
#include "localization/UILocalizer.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace fw {

class LocalizationData;

class TextLocalizer : public UILocalizer {
public:
    static constexpr const char* kTypeName = "TextLocalizer";
    static void describe(TypeBuilder<TextLocalizer>& t) {
        t.field("_text", &TextLocalizer::_text).field("Key", &TextLocalizer::Key);
    }

    void UpdateUI() override;

    Text* _text = nullptr;  // unset: the Text on this object
    LocalizedTextKey Key = LocalizedTextKey::BtnPlayStart;

private:
    std::string textToShow(LocalizationData& data) const;
    bool reportedNoText_ = false;
};

}  // namespace fw
