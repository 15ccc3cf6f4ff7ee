#pragma once

// A close-up whose only logic is an item lying there until it is picked up;
// the item is set per template.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ItemSpotScreen : public Component {
public:
    int m_ItemNo = 0;
    GameObject* m_ItemImageObj = nullptr;

protected:
    void awake() override;
    void PickUp();

private:
    bool ItemLying() const;
};

}  // namespace fw
