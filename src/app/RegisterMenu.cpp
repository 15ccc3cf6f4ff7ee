/*
 * Adds the menu's boards and buttons, with those for sound, music and language, to the caller's
 * component registry.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/LanguageBoard.h"
#include "ui/LanguageButton.h"
#include "ui/MenuBoard.h"
#include "ui/MenuButton.h"
#include "ui/MenuMusicButton.h"
#include "ui/MenuObj.h"
#include "ui/MusicButton.h"
#include "ui/SoundBoard.h"
#include "ui/SpecialThanksBoard.h"
#include "ui/TapAreasButton.h"

namespace fw {

void registerMenuComponents(ComponentRegistry& r) {
    r.add<MenuBoard>();
    r.add<TapAreasButton>();
    r.add<MenuButton>();
    r.add<MenuObj>();
    r.add<SpecialThanksBoard>();
    r.add<SoundBoard>();
    // MusicButton and MenuMusicButton are two separate types, so neither line stands in for the
    // other.
    r.add<MusicButton>();
    r.add<MenuMusicButton>();
    r.add<LanguageBoard>();
    r.add<LanguageButton>();
}

}  // namespace fw
