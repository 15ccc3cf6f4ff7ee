#pragma once

// An answer whose pages carry their own arrows (see AnswerOwnArrows).

#include "hints/AnswerOwnArrows.h"

namespace fw {

class Answer15 : public AnswerOwnArrows {
public:
    static constexpr const char* kTypeName = "Answer15";
    static void describe(TypeBuilder<Answer15>& t) { describePages(t); }
};

}  // namespace fw
