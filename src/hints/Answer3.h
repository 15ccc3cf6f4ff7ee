#pragma once

// An answer whose pages carry their own arrows (see AnswerOwnArrows).

#include "hints/AnswerOwnArrows.h"

namespace fw {

class Answer3 : public AnswerOwnArrows {
public:
    static constexpr const char* kTypeName = "Answer3";
    static void describe(TypeBuilder<Answer3>& t) { describePages(t); }
};

}  // namespace fw
