/*
 * Walks the screen templates as a graph and checks that each screen a wall lists can be reached
 * from that wall's base screen. Edges come from the buttons in the templates, and in a second pass
 * also from a hand-kept table of taps that components handle in code. An edge holds a requested
 * number; the wall's chooser turns it into the screen shown, which depends on the progress events.
 * Each request is therefore tried under many event states, and the screens found are merged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "app/ComponentList.h"
#include "app/GameOptions.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Template.h"
#include "room/WallScreens.h"
#include "state/ApplicationController.h"

namespace fw {
namespace {

using AC = ApplicationController;

// Gives 0 both for a missing field and for a field of another type, so a caller cannot tell these
// from a stored 0.
int intField(const Template::ComponentSpec& c, const char* name) {
    for (const auto& f : c.fields) {
        if (f.field->name == name && std::holds_alternative<int>(f.value))
            return std::get<int>(f.value);
    }
    return 0;
}

std::string stringField(const Template::ComponentSpec& c, const char* name) {
    for (const auto& f : c.fields) {
        if (f.field->name == name && std::holds_alternative<std::string>(f.value)) {
            return std::get<std::string>(f.value);
        }
    }
    return {};
}

// Takes the second entry of the button's onClick list, the one written as "Component.Handler". A
// node without a Button, or whose Button has no onClick, gives an empty string, which matches
// neither handler name in navigationOf.
std::string onClick(const Template::Node& node) {
    for (const auto& c : node.components) {
        if (c.type->name != "Button") continue;
        for (const auto& f : c.fields) {
            if (f.field->name == "onClick") return std::get<std::vector<std::string>>(f.value)[1];
        }
    }
    return {};
}

// The screen numbers a player can ask for from a screen with arrows-free navigation.
void navigationOf(const Template::Node& node, const std::string& tag, std::set<int>& out) {
    const std::string call = onClick(node);
    for (const auto& c : node.components) {
        // Components without a wall tag read as empty here and are skipped, since the tag searched
        // for is never empty.
        if (stringField(c, "m_PanelWallTag") != tag) continue;
        if (c.type->name == "ScreenButton" && call == "ScreenButton.OnButton")
            out.insert(intField(c, "m_ButtonNo"));
        // The tag and number may sit on a component the button does not call, so the click target
        // is compared as well. A back button numbered 0 leads nowhere and adds no edge.
        if (c.type->name == "BackButton" && call == "BackButton.OnBackButton" &&
            intField(c, "m_ScreenNo") != 0) {
            out.insert(intField(c, "m_ScreenNo"));
        }
    }
    for (const auto& child : node.children) navigationOf(child, tag, out);
}

// Where the screens' own taps lead (their components decide, often by progress).
const std::map<int, std::vector<int>> kOwnTaps = {
    {111, {100, 130, 116}}, {117, {130, 116}}, {120, {110, 111}},      {150, {140, 151}},
    {160, {140, 170}},      {322, {321, 323}}, {340, {330, 342, 344}}, {350, {351}},
    {354, {351, 352}},      {360, {330, 361}}, {372, {373}},           {374, {373, 390}},
    {380, {382}},           {410, {400, 442}}, {420, {421}},           {430, {420, 421}},
    {442, {440}},           {453, {450, 451}},
};

// Every screen the walls can show is reached from the wall's base screen, in
// the state before and after the mechanisms: by turn-free buttons alone, or
// (for the few that only a screen's own tap opens) through that tap.
TEST(NavigationGraphTest, EveryScreenIsReachable) {
    registerAllComponents();
    TemplateLibrary library(defaultAssetsDir(), ComponentRegistry::instance());
    library.loadFolder("templates");
    const std::set<int> onlyByOwnTap = {116, 130, 170, 344, 373, 382, 421, 442};
    // Progress states to try: nothing done, everything done, and each event
    // alone on or alone off.
    std::vector<StateArray> states = {StateArray{}, StateArray{}};
    states[1].fill(1);
    // Adds two states per event, so the list ends with 2 + 2 * STATE_COUNT entries. Mixed states
    // beyond these are not tried.
    for (int e = 0; e < Const::STATE_COUNT; ++e) {
        StateArray one{};
        one[e] = 1;
        StateArray allBut{};
        allBut.fill(1);
        allBut[e] = 0;
        states.push_back(one);
        states.push_back(allBut);
    }
    for (int wall = 1; wall <= 4; ++wall) {
        const std::string tag = "PanelWall" + std::to_string(wall);
        for (bool withOwnTaps : {false, true}) {
            std::set<int> reached;
            std::vector<int> queue;
            // Asks for one number under each state and queues the screens not seen before. The
            // insert into reached doubles as the visited check, so back buttons, which make
            // cycles, cannot keep the walk going forever.
            const auto visit = [&](int requested) {
                for (const StateArray& events : states) {
                    AC::eventInfo = events;
                    const int shown = chooseScreenOnWall(wall, requested);
                    if (shown != 0 && reached.insert(shown).second) queue.push_back(shown);
                }
            };
            visit(wall * 100);
            while (!queue.empty()) {
                // Takes the newest entry first; the order has no effect on the set that is finally
                // reached.
                const int at = queue.back();
                queue.pop_back();
                const Template* tpl = library.find("Screen" + std::to_string(at));
                ASSERT_NE(tpl, nullptr) << "no template for screen " << at;
                std::set<int> asks;
                navigationOf(tpl->root(), tag, asks);
                if (withOwnTaps) {
                    if (auto it = kOwnTaps.find(at); it != kOwnTaps.end())
                        asks.insert(it->second.begin(), it->second.end());
                }
                for (int n : asks) visit(n);
            }
            for (int screen : screenListOfWall(wall)) {
                // Excuses these screens in the buttons-only pass, without claiming that buttons
                // cannot reach them. The second pass still requires them.
                if (!withOwnTaps && onlyByOwnTap.count(screen) != 0) continue;
                EXPECT_TRUE(reached.count(screen) != 0)
                    << "screen " << screen << " is not reachable"
                    << (withOwnTaps ? "" : " with buttons alone");
            }
        }
    }
    // The events are static and outlive this test, which has no fixture to reset them.
    AC::eventInfo.fill(0);
}

}  // namespace
}  // namespace fw
