#pragma once

// The first time in a game that the player selects an item, a tip under the
// bar says that a second tap shows it close (the memo's back holds a code, and
// nothing else tells). It goes when the item is looked at or let go, or after a
// few seconds; that it was shown is stored with the game's progress, so a new
// game shows it once more.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ItemTip : public Component {
public:
    static constexpr const char* kTypeName = "ItemTip";
    static void describe(TypeBuilder<ItemTip>& t) { t.field("m_BubbleObj", &ItemTip::m_BubbleObj); }

    static constexpr float kShowSeconds = 5.0f;

    GameObject* m_BubbleObj = nullptr;

protected:
    void onEnable() override;
    void update(float dt) override;

private:
    static bool anItemIsSelected();
    void show(bool on);

    bool shownThisGame_ = false;
    bool showing_ = false;
    float shownFor_ = 0.0f;
};

}  // namespace fw
