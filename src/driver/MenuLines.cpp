#include "driver/MenuLines.h"

#include <sstream>

#include "app/GameSession.h"
#include "driver/ScriptDriver.h"
#include "platform/scene/World.h"
#include "state/ApplicationController.h"
#include "ui/LanguageBoard.h"
#include "ui/SoundBoard.h"

namespace fw {
namespace {

using Value = std::optional<std::string>;

template <class T>
std::vector<T*> live(World& world) {
    std::vector<T*> out;
    world.forEachObject([&](GameObject& o) {
        if (T* c = o.getComponent<T>(); c != nullptr && o.activeInHierarchy() && !o.destroyed())
            out.push_back(c);
    });
    return out;
}

// The codes of the languages whose check box shows the checked picture.
Value languageChecks(ScriptDriver& d) {
    const auto boards = live<LanguageBoard>(d.session().world());
    if (boards.size() != 1) {
        return "error: " + std::to_string(boards.size()) + " live LanguageBoard (expected one)";
    }
    const LanguageBoard& board = *boards.front();
    std::string out;
    for (int id = 0; id < 12; ++id) {
        const Image* image = board.checkImageOf(id);
        if (image != nullptr && image->sprite == board.m_CheckedSprite) {
            out += (out.empty() ? "" : ",") + std::string(ApplicationController::LanguageCode(id));
        }
    }
    return out.empty() ? std::string("none") : out;
}

// "music,effects": the values the sound board's sliders show.
Value soundSliders(ScriptDriver& d) {
    const auto boards = live<SoundBoard>(d.session().world());
    if (boards.size() != 1) {
        return "error: " + std::to_string(boards.size()) + " live SoundBoard (expected one)";
    }
    const SoundBoard& board = *boards.front();
    if (board.m_MusicVolumeSlider == nullptr || board.m_EffectVolumeSlider == nullptr) {
        return std::string("error: the sound board lacks a slider");
    }
    std::ostringstream out;
    out << board.m_MusicVolumeSlider->value << "," << board.m_EffectVolumeSlider->value;
    return out.str();
}

}  // namespace

void installMenuLines(ScriptDriver& driver) {
    driver.addSubject("language-checks",
                      [](ScriptDriver& d, const std::string&) { return languageChecks(d); });
    driver.addSubject("sound-sliders",
                      [](ScriptDriver& d, const std::string&) { return soundSliders(d); });
}

}  // namespace fw
