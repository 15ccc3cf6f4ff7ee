#pragma once

// The row of the navigation arrows: on tall phones it gets a grey background
// bar (the child "BG") and sits at the room's bottom edge.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class MoveButton : public Component {
public:
    static constexpr const char* kTypeName = "MoveButton";
    static void describe(TypeBuilder<MoveButton>& /*t*/) {}

protected:
    void start() override;
};

}  // namespace fw
