#pragma once

// A raw picture that loads its texture by resource name the first time it is
// shown (screens with many large pictures load only what is seen).

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ScreenSetImage : public Component {
public:
    static constexpr const char* kTypeName = "ScreenSetImage";
    static void describe(TypeBuilder<ScreenSetImage>& t) {
        t.field("m_ImageNo", &ScreenSetImage::m_ImageNo);
    }

    std::string m_ImageNo;  // picture resource name, e.g. "screens/140"

protected:
    void onEnable() override;
};

}  // namespace fw
