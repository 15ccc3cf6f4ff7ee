/*
 * Adds the banner, line and privacy policy buttons and the review manager, all from ads/, to the
 * caller's component registry.
 */
#include "ads/LineButton.h"
#include "ads/MyAdsBannerButton.h"
#include "ads/PrivacyPolicyButton.h"
#include "ads/QuorvanBannerButton.h"
#include "ads/ReviewManager.h"
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"

namespace fw {

void registerLinksComponents(ComponentRegistry& r) {
    r.add<QuorvanBannerButton>();
    r.add<MyAdsBannerButton>();
    r.add<LineButton>();
    r.add<PrivacyPolicyButton>();
    r.add<ReviewManager>();
}

}  // namespace fw
