#include "driver/StateSubjects.h"

#include <functional>
#include <map>
#include <sstream>

#include "state/ApplicationController.h"

namespace fw {
namespace {

using AC = ApplicationController;

std::string show(bool v) {
    return v ? "true" : "false";
}
std::string show(int v) {
    return std::to_string(v);
}
std::string show(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string show(const std::string& v) {
    return v;
}

template <std::size_t N>
std::string joined(const std::array<int, N>& a) {
    std::string s;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) s += ',';
        s += std::to_string(a[i]);
    }
    return s;
}

}  // namespace

std::optional<std::string> readStateField(const std::string& name) {
    static const std::map<std::string, std::function<std::string()>> scalars = {
        {"noAds", [] { return show(AC::noAds); }},
        {"OnAdsTest", [] { return show(AC::OnAdsTest); }},
        {"onDebugMode", [] { return show(AC::onDebugMode); }},
        {"versionNo", [] { return show(AC::versionNo); }},
        {"buildNo", [] { return show(AC::buildNo); }},
        {"soundOn", [] { return show(AC::soundOn); }},
        {"language", [] { return show(AC::language); }},
        {"musicVolume", [] { return show(AC::musicVolume); }},
        {"effectVolume", [] { return show(AC::effectVolume); }},
        {"saveGameOn", [] { return show(AC::saveGameOn); }},
        {"onAspect34", [] { return show(AC::onAspect34); }},
        {"onAspect919", [] { return show(AC::onAspect919); }},
        {"panelWallNo", [] { return show(AC::panelWallNo); }},
        {"itemCoinCount", [] { return show(AC::itemCoinCount); }},
        {"tenbinCoinCount", [] { return show(AC::tenbinCoinCount); }},
        {"toriNekoPass", [] { return show(AC::toriNekoPass); }},
        {"shikake5Pass", [] { return show(AC::shikake5Pass); }},
        {"shikake6Pass", [] { return show(AC::shikake6Pass); }},
        {"shikake7Pass", [] { return show(AC::shikake7Pass); }},
        {"cushionPass", [] { return show(AC::cushionPass); }},
        {"isuMuki", [] { return show(AC::isuMuki); }},
        {"dialPass", [] { return show(AC::dialPass); }},
        {"tamaPuzzle", [] { return show(AC::tamaPuzzle); }},
        {"hintNo", [] { return show(AC::hintNo); }},
        {"hintScreenNo", [] { return show(AC::hintScreenNo); }},
        {"eventInfo", [] { return joined(AC::eventInfo); }},
        {"itemInfo", [] { return joined(AC::itemInfo); }},
        {"hintInfo", [] { return joined(AC::hintInfo); }},
        {"itemTBL", [] { return joined(AC::itemTBL); }},
    };
    const auto bracket = name.find('[');
    if (bracket == std::string::npos) {
        auto it = scalars.find(name);
        if (it == scalars.end()) return std::nullopt;
        return it->second();
    }
    const std::string base = name.substr(0, bracket);
    int index = -1;
    try {
        index = std::stoi(name.substr(bracket + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto element = [&](const auto& a) -> std::optional<std::string> {
        if (index < 0 || index >= static_cast<int>(a.size())) return std::nullopt;
        return std::to_string(a[index]);
    };
    if (base == "eventInfo") return element(AC::eventInfo);
    if (base == "itemInfo") return element(AC::itemInfo);
    if (base == "hintInfo") return element(AC::hintInfo);
    if (base == "itemTBL") return element(AC::itemTBL);
    return std::nullopt;
}

}  // namespace fw
