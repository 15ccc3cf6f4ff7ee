#include "driver/DesktopLines.h"

#include <string>

#include "app/DesktopKeys.h"
#include "app/GameSession.h"
#include "app/PointerPress.h"
#include "driver/ScriptDriver.h"
#include "platform/device/Platform.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace fw {
namespace {

using Result = ScriptDriver::Result;

float number(const std::string& word) {
    try {
        return std::stof(word);
    } catch (const std::exception&) {
        throw MalformedLine{"expected a number, found " + word};
    }
}

}  // namespace

void installDesktopLines(ScriptDriver& driver) {
    // "key escape|left|right": the key as the window hears it, then settle.
    driver.addCommand("key", [](ScriptDriver& d, const ScriptDriver::Words& w) {
        if (w.size() != 2) throw MalformedLine{"key needs escape, left or right"};
        DesktopKeys keys(d.session());
        std::string did;
        if (w[1] == "escape") {
            did = keys.back();
        } else if (w[1] == "left" || w[1] == "right") {
            did = keys.turn(w[1] == "right") ? "turn" : "none";
        } else {
            throw MalformedLine{"key needs escape, left or right, found " + w[1]};
        }
        d.settle();
        return did == "none" ? Result::fail("key " + w[1] + " found nothing to press")
                             : Result::pass();
    });
    // "drag TYPE.HANDLER DX DY": the pointer goes down on the centre of that
    // button (as press finds it) and comes up DX, DY canvas units away; it
    // acts only when it comes up over the same button.
    driver.addCommand("drag", [](ScriptDriver& d, const ScriptDriver::Words& w) {
        if (w.size() != 4) throw MalformedLine{"drag needs TYPE.HANDLER DX DY"};
        const auto buttons = d.findButtons(w[1], {});
        if (buttons.size() != 1) {
            return Result::fail("expected one visible button for " + w[1] + ", found " +
                                std::to_string(buttons.size()));
        }
        const Rect r = buttons[0]->gameObject().worldRect();
        const Vec2 from{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
        const Vec2 to{from.x + number(w[2]), from.y + number(w[3])};
        World& world = d.session().world();
        PointerPress pointer;
        pointer.down(0, from, PointerPress::targetAt(world, from));
        if (const auto tap = pointer.up(0, PointerPress::targetAt(world, to))) {
            world.queueTap(*tap);
        }
        d.settle();
        return Result::pass();
    });
    driver.addSubject("quit", [](ScriptDriver&, const std::string&) -> std::optional<std::string> {
        return std::string(Platform::device().quitRequested ? "requested" : "no");
    });
    driver.addSubject("area",
                      [](ScriptDriver& d, const std::string&) -> std::optional<std::string> {
                          const GameArea& a = d.session().area();
                          return std::to_string(a.x) + "," + std::to_string(a.y) + "," +
                                 std::to_string(a.w) + "," + std::to_string(a.h);
                      });
}

}  // namespace fw
