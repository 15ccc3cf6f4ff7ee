#pragma once

// A text the text-localisation package manages: it shows the package's text
// for its key in the current language, in that language's font, and follows
// every change of the package's language code at once.

#include <string>

#include "platform/scene/TypeBuilder.h"
#include "platform/text/TextPackage.h"

namespace fw {

class Text;

class PackageText : public Component {
public:
    static constexpr const char* kTypeName = "PackageText";
    static void describe(TypeBuilder<PackageText>& t) {
        t.field("key", &PackageText::key).field("keepFont", &PackageText::keepFont);
    }

    std::string key;
    bool keepFont = false;  // true: the template's font stays (a decorative face)

    ~PackageText() override;
    // Shows the current translation now (also called on every language change).
    void refresh();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void unsubscribe();
    TextPackage::ListenerId listener_ = 0;
};

}  // namespace fw
