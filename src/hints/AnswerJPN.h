#pragma once

// Marks a part of an answer page that exists only in Japanese: in any other
// game language it hides its own object each time it is enabled.

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AnswerJPN : public Component {
public:
    static constexpr const char* kTypeName = "AnswerJPN";
    static void describe(TypeBuilder<AnswerJPN>& /*t*/) {}

protected:
    void onEnable() override;
};

}  // namespace fw
