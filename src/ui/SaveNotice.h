#pragma once

// A small strip that tells the player when progress is not being kept: the
// store cannot be written, or another game holds it. It follows the store's
// state every frame, so it comes when a flush fails and goes when one succeeds.
// It takes no taps: what lies beneath stays playable.

#include "platform/core/Vec.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PreferenceStore.h"

namespace fw {

class GameObject;

class SaveNotice : public Component {
public:
    static constexpr const char* kTypeName = "SaveNotice";
    static void describe(TypeBuilder<SaveNotice>& t) {
        t.field("m_NoticeObj", &SaveNotice::m_NoticeObj)
            .field("m_NoticeTextObj", &SaveNotice::m_NoticeTextObj)
            .field("m_TitleUIObj", &SaveNotice::m_TitleUIObj)
            .field("m_TitleAnchorObj", &SaveNotice::m_TitleAnchorObj)
            .field("titleOffset", &SaveNotice::titleOffset)
            .field("playPosition", &SaveNotice::playPosition);
    }

    GameObject* m_NoticeObj = nullptr;      // shown while progress is not kept
    GameObject* m_NoticeTextObj = nullptr;  // carries the PackageText that says why
    // Where the notice covers no button. On the title: over the title art, which
    // each screen shape moves, so the notice goes with it; in play: the top bar.
    GameObject* m_TitleUIObj = nullptr;
    GameObject* m_TitleAnchorObj = nullptr;
    Vec2 titleOffset{};
    Vec2 playPosition{};

    static constexpr const char* kNotSavedKey = "reliability.not_saved";
    static constexpr const char* kOtherGameKey = "reliability.other_game";

protected:
    void start() override;
    void update(float dt) override;

private:
    void show(PreferenceStore::SaveState state);
    void place();
    PreferenceStore::SaveState shown_ = PreferenceStore::SaveState::kSaving;
};

}  // namespace fw
