#include "ads/LineButton.h"
#include "ads/MyAdsBannerButton.h"
#include "ads/PrivacyPolicyButton.h"
#include "platform/device/Platform.h"

// The plain link buttons: the address goes to the platform's opener, which
// starts no shell and lets only https:// through. No sound and no punch: the
// browser coming up is the answer.

namespace fw {

void MyAdsBannerButton::OnMyAdsBannerButton() {
    Platform::openUrl(m_PageUrl);
}

void LineButton::OnLineButton() {
    Platform::openUrl(m_PageUrl);
}

void PrivacyPolicyButton::OnPrivacyPolicyButton() {
    Platform::openUrl(pageUrl(m_WebHost));
}

}  // namespace fw
