#pragma once

// An answer whose pages carry their own arrows (see AnswerOwnArrows).

#include "hints/AnswerOwnArrows.h"

namespace fw {

class Answer19 : public AnswerOwnArrows {
public:
    static constexpr const char* kTypeName = "Answer19";
    static void describe(TypeBuilder<Answer19>& t) { describePages(t); }
};

}  // namespace fw
