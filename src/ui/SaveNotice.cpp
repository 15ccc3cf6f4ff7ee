#include "ui/SaveNotice.h"

#include "platform/device/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/text/PackageText.h"

namespace fw {

void SaveNotice::start() {
    show(Platform::prefs().saveState());
}

void SaveNotice::update(float /*dt*/) {
    const auto state = Platform::prefs().saveState();
    if (state != shown_) show(state);
    if (state != PreferenceStore::SaveState::kSaving) place();
}

void SaveNotice::place() {
    if (m_NoticeObj == nullptr) return;
    const bool onTitle = m_TitleUIObj != nullptr && m_TitleUIObj->activeInHierarchy();
    Vec2 at = playPosition;
    if (onTitle && m_TitleAnchorObj != nullptr && m_NoticeObj->parent() != nullptr) {
        const Vec3 anchor = m_TitleAnchorObj->worldPosition();
        const Vec3 origin = m_NoticeObj->parent()->worldPosition();
        at = {anchor.x - origin.x + titleOffset.x, anchor.y - origin.y + titleOffset.y};
    }
    const Vec3 now = m_NoticeObj->localPosition();
    if (now.x != at.x || now.y != at.y) m_NoticeObj->setLocalPosition({at.x, at.y, now.z});
}

void SaveNotice::show(PreferenceStore::SaveState state) {
    shown_ = state;
    const bool kept = state == PreferenceStore::SaveState::kSaving;
    if (!kept && m_NoticeTextObj != nullptr) {
        if (auto* text = m_NoticeTextObj->getComponent<PackageText>()) {
            text->key =
                state == PreferenceStore::SaveState::kOtherGameSaves ? kOtherGameKey : kNotSavedKey;
            text->refresh();
        }
    }
    if (m_NoticeObj != nullptr) m_NoticeObj->setActive(!kept);
    if (!kept) place();
}

}  // namespace fw
