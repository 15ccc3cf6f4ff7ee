// The store's values: any bytes as a set of stored keys (each a key index, a
// type and a value), loaded at start-up; what the game then holds must lie
// within what it can hold, or the process stops here.

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/device/Platform.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "state/ApplicationController.h"

namespace {

using App = fw::ApplicationController;
namespace Key = fw::Const::PrefsKey;

const char* const kKeys[] = {
    Key::VersionNo, Key::SoundOn,     Key::MusicVolume, Key::EffectVolume,  Key::SaveGameOn,
    Key::EventInfo, Key::HintInfo,    Key::ItemInfo,    Key::ItemCoinCount, Key::TenbinCoinCount,
    Key::Language,  Key::PanelWallNo, Key::Item[0],     Key::Item[1],       Key::Item[2],
    Key::Item[3],   Key::Item[4],     Key::Item[5],
};

void check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fw::Log::setEcho(false);
    fw::Log::clear();
    fw::MemoryPreferenceStore store;
    std::size_t at = 0;
    while (at + 2 <= size) {
        const char* key = kKeys[data[at] % std::size(kKeys)];
        const int type = data[at + 1] % 3;
        at += 2;
        if (type == 2) {
            const std::size_t length =
                at < size ? std::min<std::size_t>(data[at], size - at - 1) : 0;
            if (at < size) ++at;
            store.setString(key, std::string(reinterpret_cast<const char*>(data + at), length));
            at += length;
        } else if (at + 4 <= size) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, data + at, 4);
            at += 4;
            if (type == 0) {
                store.setInt(key, static_cast<std::int32_t>(bits));
            } else {
                float f = 0.0f;
                std::memcpy(&f, &bits, 4);
                store.setFloat(key, f);
            }
        }
    }
    fw::Platform::setPrefs(&store);
    App::resetStaticState();
    App app;
    app.DataLoadProc();
    check(App::soundOn == 0 || App::soundOn == 1);
    check(App::saveGameOn == 0 || App::saveGameOn == 1);
    check(App::musicVolume >= 0.0f && App::musicVolume <= 1.0f);
    check(App::effectVolume >= 0.0f && App::effectVolume <= 1.0f);
    check(App::language >= 0 && App::language <= 11);
    check(App::panelWallNo >= 1 && App::panelWallNo <= 4);
    check(App::itemCoinCount >= 0 && App::tenbinCoinCount >= 0 &&
          App::itemCoinCount + App::tenbinCoinCount <= fw::Const::COIN_COUNT);
    for (int v : App::eventInfo) check(v == 0 || v == 1);
    for (int v : App::hintInfo) check(v == 0 || v == 1);
    for (int v : App::itemInfo) check((v >= 0 && v <= 4) || v == 9);
    for (int item : App::itemTBL) {
        check(item == fw::Const::EMPTY_SLOT || (item >= 0 && item <= 13));
    }
    fw::Platform::setPrefs(nullptr);
    return 0;
}
