#pragma once

// Owns the application state (process-wide, read and written directly by every
// component) and runs start-up: screen shape, puzzle-state reset, load with
// defaults, language choice, then the start-up commands. Also the new-game
// reset "DeleteDataProc".

#include <array>
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/TypeBuilder.h"
#include "state/Const.h"
#include "state/DigitString.h"

namespace fw {

class ApplicationController : public Component {
public:
    static constexpr const char* kTypeName = "ApplicationController";
    static void describe(TypeBuilder<ApplicationController>& t);

    // Build settings, set on the component in the main scene.
    int setVersionNo = 100;
    int setBuildNo = 1;
    bool setNoAds = false;
    bool setOnAdsTest = false;
    bool m_OnDebug = false;

    // The application state.
    static inline bool noAds = false;
    static inline bool OnAdsTest = false;
    static inline bool onDebugMode = false;
    static inline int versionNo = 0;
    static inline int buildNo = 0;
    static inline int soundOn = 0;
    static inline int language = 0;
    static inline float musicVolume = 0.0f;
    static inline float effectVolume = 0.0f;
    static inline int saveGameOn = 0;
    static inline bool onAspect34 = false;
    static inline bool onAspect919 = false;
    static inline int panelWallNo = 0;
    static inline StateArray eventInfo{};
    static inline StateArray itemInfo{};
    static inline StateArray hintInfo{};
    static inline int itemCoinCount = 0;
    static inline int tenbinCoinCount = 0;
    static inline std::array<int, Const::SLOT_COUNT> itemTBL{};
    static inline std::string toriNekoPass;
    static inline std::string shikake5Pass;
    static inline std::string shikake6Pass;
    static inline std::string shikake7Pass;
    static inline std::string cushionPass;
    static inline std::string isuMuki;
    static inline std::string dialPass;
    static inline std::string tamaPuzzle;
    static inline int hintNo = 0;
    static inline int hintScreenNo = 0;

    // "--setting NAME=VALUE" values, applied to the build settings when the
    // component is created.
    static std::map<std::string, std::string>& settingOverrides();
    // Everything back to its value before start-up, as in a new process.
    static void resetStaticState();
    static void ResetPuzzleState();
    // The language code given to the text-localisation package for a language id.
    static const char* LanguageCode(int languageId);

    void DeleteDataProc();
    // Reads the saved state into the fields above, each value range-checked.
    void DataLoadProc();

protected:
    void awake() override;
    void start() override;

private:
    void applySettingOverrides();
    void SetLanguage();
    void Localize();
};

}  // namespace fw
