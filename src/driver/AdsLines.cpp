#include "driver/AdsLines.h"

#include "driver/ScriptDriver.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace fw {

void installAdsLines(ScriptDriver& driver) {
    using Result = ScriptDriver::Result;
    driver.addCommand("ads", [](ScriptDriver&, const ScriptDriver::Words& w) {
        SimulatedAdNetwork& network = SimulatedAdNetwork::instance();
        const std::string setting = w.size() == 3 ? w[1] : "";
        const std::string value = w.size() == 3 ? w[2] : "";
        if (setting == "fill" && (value == "yes" || value == "no")) {
            network.setFill(value == "yes");
            return Result::pass();
        }
        if (setting == "video" && (value == "finish" || value == "close" || value == "fail")) {
            using Next = SimulatedAdNetwork::NextVideo;
            network.setNextVideo(value == "finish"  ? Next::Finish
                                 : value == "close" ? Next::Close
                                                    : Next::FailToShow);
            return Result::pass();
        }
        if (setting == "interstitial" && value == "close") {
            if (!network.interstitialShown()) {
                return Result::fail("expected an interstitial showing, found none");
            }
            network.closeTapped();
            return Result::pass();
        }
        throw MalformedLine{"ads needs fill yes|no, video finish|close|fail or interstitial close"};
    });
    driver.addSubject("ads",
                      [](ScriptDriver&, const std::string& rest) -> std::optional<std::string> {
                          if (!rest.empty()) return std::nullopt;
                          const SimulatedAdNetwork& network = SimulatedAdNetwork::instance();
                          std::string shown;
                          const auto add = [&shown](const char* what) {
                              shown += (shown.empty() ? "" : ",") + std::string(what);
                          };
                          Vec2 position;
                          Vec2 size;
                          if (network.bannerShown()) add("banner");
                          if (network.secondBannerShown(position, size)) add("second-banner");
                          if (network.interstitialShown()) add("interstitial");
                          if (network.videoShown()) add("video");
                          return shown.empty() ? std::string("none") : shown;
                      });
}

}  // namespace fw
