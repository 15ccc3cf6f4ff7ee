#pragma once

// A lock picture: locked when its screen opens, unlocked on "UnlockKey".

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class LockImageObj : public Component {
public:
    static constexpr const char* kTypeName = "LockImageObj";
    static void describe(TypeBuilder<LockImageObj>& t) {
        t.field("m_LockImage", &LockImageObj::m_LockImage)
            .field("m_LockSprite", &LockImageObj::m_LockSprite)
            .field("m_UnLockSprite", &LockImageObj::m_UnLockSprite)
            .handler<&LockImageObj::UnlockKey>("UnlockKey");
    }

    Image* m_LockImage = nullptr;
    Sprite m_LockSprite;
    Sprite m_UnLockSprite;

    void UnlockKey();
    // Shows the lock as already open, without the unlock sound: a screen seen
    // again after its lock was opened.
    void ShowUnlocked();

protected:
    void start() override;

private:
    bool unlocked_ = false;
};

}  // namespace fw
