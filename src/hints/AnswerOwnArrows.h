#pragma once

// Answers whose pages each carry their own arrows ("RightButton" and
// "LeftButton" children of the page). The component never shows or hides an
// arrow, so the template decides which arrows a page has; a tap on an arrow
// that leads past the first or last page is logged and ignored.

#include "hints/AnswerPages.h"

namespace fw {

class AnswerOwnArrows : public AnswerPages {
public:
    void OnRightButton();
    void OnLeftButton();

protected:
    void start() override;

private:
    // The punched picture of the shown page's arrow ("RightButton/RightImageObj").
    GameObject* arrowPicture(const char* path) const;
};

}  // namespace fw
