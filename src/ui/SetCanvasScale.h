#pragma once

// The UI canvas fits the screen's height on 3:4 screens and its width on all
// others.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class SetCanvasScale : public Component {
public:
    static constexpr const char* kTypeName = "SetCanvasScale";
    static void describe(TypeBuilder<SetCanvasScale>& /*t*/) {}

protected:
    void start() override;
};

}  // namespace fw
