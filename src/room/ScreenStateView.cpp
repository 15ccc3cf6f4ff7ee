#include "room/ScreenStateView.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {
namespace {

struct Term {
    bool negated = false;
    bool event = false;  // else an item
    std::size_t id = 0;
};

std::optional<Term> readTerm(const std::string& term) {
    Term t;
    t.negated = !term.empty() && term.front() == '!';
    const std::string body = t.negated ? term.substr(1) : term;
    const auto colon = body.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string kind = body.substr(0, colon);
    if (kind != "event" && kind != "item") return std::nullopt;
    t.event = kind == "event";
    int id = -1;
    const char* first = body.data() + colon + 1;
    const char* last = body.data() + body.size();
    const auto [end, ec] = std::from_chars(first, last, id);
    if (ec != std::errc{} || end != last || id < 0 || id >= Const::STATE_COUNT) return std::nullopt;
    t.id = static_cast<std::size_t>(id);
    return t;
}

bool termHolds(const std::string& term) {
    const auto t = readTerm(term);
    if (!t) {
        Log::write("state view: cannot read the condition term \"" + term + "\"");
        return false;
    }
    const bool positive = t->event
                              ? ApplicationController::eventInfo[t->id] != Const::EventInfo::OFF
                              : ApplicationController::itemInfo[t->id] == Const::ItemInfo::NO_ITEM;
    return positive != t->negated;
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

bool ScreenStateView::wellFormed(const std::string& condition) {
    std::istringstream terms(condition);
    std::string term;
    bool any = false;
    while (terms >> term) {
        if (!readTerm(term)) return false;
        any = true;
    }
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
