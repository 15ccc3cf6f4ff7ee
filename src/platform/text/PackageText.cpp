#include "platform/text/PackageText.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace fw {

PackageText::~PackageText() {
    unsubscribe();
}

void PackageText::awake() {
    listener_ = TextPackage::subscribe([this] { refresh(); });
    refresh();
}

void PackageText::onDestroy() {
    unsubscribe();
}

void PackageText::unsubscribe() {
    if (listener_ != 0) TextPackage::unsubscribe(listener_);
    listener_ = 0;
}

void PackageText::refresh() {
    auto* text = gameObject().getComponent<Text>();
    if (text == nullptr || key.empty()) return;
    text->text = TextPackage::text(key);
    if (!keepFont) text->font = TextPackage::font();
}

}  // namespace fw
