#include "driver/TapAreaLines.h"

#include "driver/ScriptDriver.h"
#include "platform/device/Platform.h"

namespace fw {

void installTapAreaLines(ScriptDriver& driver) {
    driver.addCommand("tapareas", [](ScriptDriver&, const ScriptDriver::Words& w) {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off"))
            throw MalformedLine{"tapareas takes on or off"};
        Platform::setTapAreasShown(w[1] == "on");
        return ScriptDriver::Result::pass();
    });
    driver.addSubject("tapareas", [](ScriptDriver&, const std::string&) {
        return std::optional<std::string>(Platform::tapAreasShown() ? "on" : "off");
    });
}

}  // namespace fw
