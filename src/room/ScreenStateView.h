#pragma once

// Pictures of a view that follow the progress: each picture in m_ImageObj is
// shown, when the screen is created, while its condition in m_ShowWhile holds.
// A condition is one or more terms separated by spaces, all of which must hold:
//   event:N    event N is on          !event:N   event N is off
//   item:N     item N still lies here !item:N    item N was picked up
// A malformed term is logged and never holds, so a typo shows nothing rather
// than a state that is not there.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class ScreenStateView : public Component {
public:
    static constexpr const char* kTypeName = "ScreenStateView";
    static void describe(TypeBuilder<ScreenStateView>& t) {
        t.field("m_ImageObj", &ScreenStateView::m_ImageObj)
            .field("m_ShowWhile", &ScreenStateView::m_ShowWhile);
    }

    std::vector<GameObject*> m_ImageObj;
    std::vector<std::string> m_ShowWhile;

    // Whether a condition holds in the current application state.
    static bool holds(const std::string& condition);
    // Whether every term of a condition can be read (at least one term).
    static bool wellFormed(const std::string& condition);

protected:
    void awake() override;
};

}  // namespace fw
