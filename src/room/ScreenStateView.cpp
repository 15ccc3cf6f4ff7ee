#include "room/ScreenStateView.h"

#include <charconv>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {
namespace {

bool termHolds(const std::string& term) {
    const bool negated = !term.empty() && term.front() == '!';
    const std::string body = negated ? term.substr(1) : term;
    const auto colon = body.find(':');
    const std::string kind = body.substr(0, colon);
    int id = -1;
    if (colon != std::string::npos) {
        const char* first = body.data() + colon + 1;
        const char* last = body.data() + body.size();
        const auto [end, ec] = std::from_chars(first, last, id);
        if (ec != std::errc{} || end != last) id = -1;
    }
    if (id < 0 || id >= Const::STATE_COUNT || (kind != "event" && kind != "item")) {
        Log::write("state view: cannot read the condition term \"" + term + "\"");
        return false;
    }
    const auto index = static_cast<std::size_t>(id);
    const bool positive = kind == "event"
                              ? ApplicationController::eventInfo[index] != Const::EventInfo::OFF
                              : ApplicationController::itemInfo[index] == Const::ItemInfo::NO_ITEM;
    return positive != negated;
}

}  // namespace

bool ScreenStateView::holds(const std::string& condition) {
    std::istringstream terms(condition);
    std::string term;
    bool any = false;
    while (terms >> term) {
        if (!termHolds(term)) return false;
        any = true;
    }
    if (!any) Log::write("state view: an empty condition");
    return any;
}

void ScreenStateView::awake() {
    if (m_ShowWhile.size() != m_ImageObj.size()) {
        Log::write("state view: " + std::to_string(m_ImageObj.size()) + " pictures but " +
                   std::to_string(m_ShowWhile.size()) + " conditions");
    }
    for (std::size_t i = 0; i < m_ImageObj.size(); ++i) {
        if (m_ImageObj[i] == nullptr) continue;
        m_ImageObj[i]->setActive(i < m_ShowWhile.size() && holds(m_ShowWhile[i]));
    }
}

}  // namespace fw
