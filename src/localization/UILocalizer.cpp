#include "localization/UILocalizer.h"

#include "localization/LocalizationData.h"

namespace fw {

// A world torn down without lifecycle calls still must not leave this
// component in the asset's callback list.
UILocalizer::~UILocalizer() {
    unsubscribe();
}

void UILocalizer::awake() {
    LocalizationData* data = LocalizationData::Entity();
    if (data == nullptr) return;
    subscription_ = data->OnUpdateLocalizer.add([this] { UpdateUI(); });
    UpdateUI();
}

void UILocalizer::onDestroy() {
    unsubscribe();
}

void UILocalizer::unsubscribe() {
    if (subscription_ == 0) return;
    // No new search here: an asset loaded after ours never held this handle.
    if (LocalizationData* data = LocalizationData::EntityIfLoaded()) {
        data->OnUpdateLocalizer.remove(subscription_);
    }
    subscription_ = 0;
}

}  // namespace fw
