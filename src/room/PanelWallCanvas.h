#pragma once

// The walls' canvas: lifted on 3:4 screens, where the room sits higher.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class PanelWallCanvas : public Component {
public:
    static constexpr const char* kTypeName = "PanelWallCanvas";
    static void describe(TypeBuilder<PanelWallCanvas>& /*t*/) {}

protected:
    void start() override;
};

}  // namespace fw
