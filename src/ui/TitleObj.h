#pragma once

// The title's root: lifted on 3:4 screens, centred on tall phones.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class TitleObj : public Component {
public:
    static constexpr const char* kTypeName = "TitleObj";
    static void describe(TypeBuilder<TitleObj>& /*t*/) {}

protected:
    void start() override;
};

}  // namespace fw
