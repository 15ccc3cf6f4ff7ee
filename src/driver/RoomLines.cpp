#include "driver/RoomLines.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>

#include "app/GameSession.h"
#include "driver/ScriptDriver.h"
#include "driver/ScriptNumbers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Template.h"
#include "room/PanelWall.h"
#include "room/WallScreens.h"
#include "state/ApplicationController.h"
#include "ui/UIController.h"

namespace fw {
namespace {

using Result = ScriptDriver::Result;

PanelWall* wallComponent(World& world, int wall) {
    GameObject* o = world.findWithTag("PanelWall" + std::to_string(wall));
    return o ? o->getComponent<PanelWall>() : nullptr;
}

int shownOn(World& world, int wall) {
    PanelWall* w = wallComponent(world, wall);
    return w ? w->currentScreenNo() : 0;
}

// What a template node's component field holds, read from the loaded data.
const FieldValue* settingOf(const Template::ComponentSpec& spec, const std::string& field) {
    for (const auto& f : spec.fields) {
        if (f.field->name == field) return &f.value;
    }
    return nullptr;
}

int intSetting(const Template::ComponentSpec& spec, const std::string& field) {
    const FieldValue* v = settingOf(spec, field);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

std::string stringSetting(const Template::ComponentSpec& spec, const std::string& field) {
    const FieldValue* v = settingOf(spec, field);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
}

std::string buttonCall(const Template::Node& node) {
    for (const auto& c : node.components) {
        if (c.type->name != "Button") continue;
        const FieldValue* v = settingOf(c, "onClick");
        if (v && std::holds_alternative<std::vector<std::string>>(*v)) {
            return std::get<std::vector<std::string>>(*v)[1];
        }
    }
    return {};
}

struct Edge {
    enum class Kind { Screen, Back } kind;
    int requested;
};

// The navigation a player has on a screen: its ScreenButtons and plain BackButtons.
void collectEdges(const Template::Node& node, const std::string& wallTag, std::vector<Edge>& out) {
    const std::string call = buttonCall(node);
    for (const auto& c : node.components) {
        if (c.type->name == "ScreenButton" && call == "ScreenButton.OnButton" &&
            stringSetting(c, "m_PanelWallTag") == wallTag) {
            out.push_back({Edge::Kind::Screen, intSetting(c, "m_ButtonNo")});
        }
        if (c.type->name == "BackButton" && call == "BackButton.OnBackButton" &&
            stringSetting(c, "m_PanelWallTag") == wallTag && intSetting(c, "m_ScreenNo") != 0) {
            out.push_back({Edge::Kind::Back, intSetting(c, "m_ScreenNo")});
        }
    }
    for (const auto& child : node.children) collectEdges(child, wallTag, out);
}

// The back button a puzzle close-up wires to its own component ("Screen150.OnBackButton"):
// where it leads depends on the progress at the tap, so it is pressed, not planned.
std::string ownBackCall(const Template::Node& node) {
    const std::string call = buttonCall(node);
    for (const auto& c : node.components) {
        if (c.type->name == "BackButton" && !call.empty() && call != "BackButton.OnBackButton")
            return call;
    }
    for (const auto& child : node.children) {
        if (std::string found = ownBackCall(child); !found.empty()) return found;
    }
    return {};
}

struct Step {
    Edge edge;
    int to;
};

// Shortest route on one wall from `from` to `to`, as the screens' templates lay it out.
bool plan(TemplateLibrary& library, int wall, int from, int to,
          const std::set<std::pair<int, int>>& broken, std::vector<Step>& route,
          std::set<int>& reachable) {
    const std::string tag = "PanelWall" + std::to_string(wall);
    std::map<int, std::pair<int, Edge>> cameFrom;
    std::deque<int> queue{from};
    reachable = {from};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to) break;
        const Template* tpl = library.find("Screen" + std::to_string(at));
        if (tpl == nullptr) continue;
        std::vector<Edge> edges;
        collectEdges(tpl->root(), tag, edges);
        for (const Edge& e : edges) {
            if (broken.count({at, e.requested}) != 0) continue;
            const int shown = chooseScreenOnWall(wall, e.requested);
            if (shown == 0 || reachable.count(shown) != 0) continue;
            reachable.insert(shown);
            cameFrom.emplace(shown, std::make_pair(at, e));
            queue.push_back(shown);
        }
    }
    if (reachable.count(to) == 0) return false;
    route.clear();
    for (int at = to; at != from;) {
        const auto& [prev, edge] = cameFrom.at(at);
        route.insert(route.begin(), Step{edge, at});
        at = prev;
    }
    return true;
}

Result turnTo(ScriptDriver& d, int wall) {
    const int now = ApplicationController::panelWallNo;
    const int right = (wall - now + 4) % 4;
    const bool useRight = right <= 2;
    const int presses = useRight ? right : 4 - right;
    for (int i = 0; i < presses; ++i) {
        Result r = d.runLine(useRight ? "press RightButton.OnRightButton"
                                      : "press LeftButton.OnLeftButton");
        if (!r.ok) return r;
    }
    return Result::pass();
}

Result go(ScriptDriver& d, int target) {
    World& world = d.session().world();
    const int wall = target / 100;
    if (wall < 1 || wall > 4)
        return Result::fail("expected a screen 100 to 499, found " + std::to_string(target));
    if (Result r = turnTo(d, wall); !r.ok) return r;
    std::set<std::pair<int, int>> broken;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int from = shownOn(world, wall);
        if (from == target) return Result::pass();
        std::vector<Step> route;
        std::set<int> reachable;
        if (!plan(d.session().templates(), wall, from, target, broken, route, reachable)) {
            // A puzzle close-up is left by its own back button; plan again from where it leads.
            const Template* shown = d.session().templates().find("Screen" + std::to_string(from));
            const std::string back = shown != nullptr ? ownBackCall(shown->root()) : "";
            if (!back.empty()) {
                if (Result r = d.runLine("press " + back); !r.ok) return r;
                if (shownOn(world, wall) != from) continue;
            }
            std::string list;
            for (int s : reachable) list += (list.empty() ? "" : " ") + std::to_string(s);
            return Result::fail("expected a way from screen " + std::to_string(from) + " to " +
                                std::to_string(target) + ", found only: " + list);
        }
        bool replanned = false;
        for (const Step& step : route) {
            const int at = shownOn(world, wall);
            const std::string line = step.edge.kind == Edge::Kind::Screen
                                         ? "press ScreenButton.OnButton m_ButtonNo=" +
                                               std::to_string(step.edge.requested) + " #1"
                                         : "press BackButton.OnBackButton m_ScreenNo=" +
                                               std::to_string(step.edge.requested) + " #1";
            Result r = d.runLine(line);
            if (!r.ok || shownOn(world, wall) != step.to) {
                // The button is not there now (hidden by the screen): plan around it.
                broken.insert({at, step.edge.requested});
                replanned = true;
                break;
            }
        }
        if (!replanned && shownOn(world, wall) == target) return Result::pass();
    }
    return Result::fail("expected to reach screen " + std::to_string(target) + ", found screen " +
                        std::to_string(shownOn(world, wall)));
}

// Where an item is picked up: the screen and the line that presses its spot.
struct Spot {
    int screen = 0;
    std::string press;
};

void findSpots(const Template::Node& node, int screen, int item, std::vector<Spot>& out) {
    for (const auto& c : node.components) {
        if ((c.type->name == "ScreenGetItem") && intSetting(c, "m_ItemNo") == item) {
            out.push_back(
                {screen, "press ScreenGetItem.OnGetItemButton m_ItemNo=" + std::to_string(item)});
        }
        if ((c.type->name == "Screen312" || c.type->name == "Screen323") &&
            intSetting(c, "m_ItemNo") == item) {
            out.push_back({screen, "press " + c.type->name + ".OnGetItemButton"});
        }
        if (c.type->name == "Screen210" && item == Const::Item::MEMO1) {
            out.push_back({screen, "press Screen210.OnGetItemButton"});
        }
    }
    for (const auto& child : node.children) findSpots(child, screen, item, out);
}

Result take(ScriptDriver& d, int item) {
    auto& library = d.session().templates();
    std::vector<Spot> spots;
    for (const auto& name : library.names()) {
        if (name.rfind("Screen", 0) != 0) continue;
        const int screen = std::atoi(name.c_str() + 6);
        if (const Template* t = library.find(name)) findSpots(t->root(), screen, item, spots);
    }
    if (spots.empty())
        return Result::fail("expected a pick-up spot for item " + std::to_string(item) +
                            ", found none");
    const Spot& spot = spots.front();
    World& world = d.session().world();
    if (!(ApplicationController::panelWallNo == spot.screen / 100 &&
          shownOn(world, spot.screen / 100) == spot.screen)) {
        if (Result r = go(d, spot.screen); !r.ok) return r;
    }
    if (Result r = d.runLine(spot.press); !r.ok) return r;
    return d.runLine("press ZoomItemBoard.OnCloseButton");
}

Result select(ScriptDriver& d, int item) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (ApplicationController::itemInfo[item] == Const::ItemInfo::SELECT_ITEM)
            return Result::pass();
        int slot = -1;
        for (int s = 0; s < Const::SLOT_COUNT; ++s) {
            if (ApplicationController::itemTBL[s] == item) slot = s;
        }
        if (slot < 0)
            return Result::fail("expected item " + std::to_string(item) +
                                " in a bar slot, found none");
        if (Result r = d.runLine("press ItemObj.OnItemButton" + std::to_string(slot + 1)); !r.ok)
            return r;
    }
    if (ApplicationController::itemInfo[item] == Const::ItemInfo::SELECT_ITEM)
        return Result::pass();
    return Result::fail("expected item " + std::to_string(item) + " selected, found state " +
                        std::to_string(ApplicationController::itemInfo[item]));
}

int number(const ScriptDriver::Words& w, const char* line) {
    if (w.size() != 2) throw MalformedLine{std::string(line) + " needs one number"};
    return scriptInt(w[1], INT32_MIN, INT32_MAX, line);
}

UIController* uiController(World& world) {
    GameObject* o = world.findWithTag("UIController");
    return o ? o->getComponent<UIController>() : nullptr;
}

}  // namespace

void installRoomLines(ScriptDriver& driver) {
    driver.addCommand(
        "go", [](ScriptDriver& d, const ScriptDriver::Words& w) { return go(d, number(w, "go")); });
    driver.addCommand("take", [](ScriptDriver& d, const ScriptDriver::Words& w) {
        const int item = number(w, "take");
        if (item < 0 || item >= Const::STATE_COUNT) throw MalformedLine{"take needs an item id"};
        return take(d, item);
    });
    driver.addCommand("select", [](ScriptDriver& d, const ScriptDriver::Words& w) {
        const int item = number(w, "select");
        if (item < 0 || item >= Const::STATE_COUNT) throw MalformedLine{"select needs an item id"};
        return select(d, item);
    });
    driver.addCommand("open", [](ScriptDriver& d, const ScriptDriver::Words& w) {
        // A test helper: show any screen as it is, whatever the progress.
        const int screen = number(w, "open");
        PanelWall* wall = wallComponent(d.session().world(), screen / 100);
        if (wall == nullptr || !wall->showScreenDirectly(screen)) {
            return Result::fail("expected a screen template for " + std::to_string(screen) +
                                ", found none");
        }
        if (Result r = turnTo(d, screen / 100); !r.ok) return r;
        d.advance(GameSession::kFixedFrame);  // its first frame, not its animations
        return Result::pass();
    });
    driver.addSubject(
        "screen.", [](ScriptDriver& d, const std::string& wall) -> std::optional<std::string> {
            return std::to_string(shownOn(d.session().world(), std::atoi(wall.c_str())));
        });
    driver.addSubject("layer.",
                      [](ScriptDriver& d, const std::string& name) -> std::optional<std::string> {
                          UIController* ui = uiController(d.session().world());
                          if (ui == nullptr) return std::string("error: no UIController");
                          return std::string(ui->layerOn(name) ? "on" : "off");
                      });
    driver.addSubject("boards",
                      [](ScriptDriver& d, const std::string&) -> std::optional<std::string> {
                          UIController* ui = uiController(d.session().world());
                          if (ui == nullptr) return std::string("none");
                          std::string out;
                          for (const auto& b : ui->openBoards())
                              out += (out.empty() ? "" : ",") + b;
                          return out.empty() ? std::string("none") : out;
                      });
}

}  // namespace fw
