/*
 * Adds the how-to-play board, its button and its five pages to the caller's component registry;
 * each page is a type of its own and needs its own line.
 */
#include "app/ComponentList.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/HowToPlayBoard.h"
#include "ui/HowToPlayButton.h"
#include "ui/HowToPlayPage1.h"
#include "ui/HowToPlayPage2.h"
#include "ui/HowToPlayPage3.h"
#include "ui/HowToPlayPage4.h"
#include "ui/HowToPlayPage5.h"

namespace fw {

void registerHowToPlayComponents(ComponentRegistry& r) {
    r.add<HowToPlayBoard>();
    r.add<HowToPlayButton>();
    r.add<HowToPlayPage1>();
    r.add<HowToPlayPage2>();
    r.add<HowToPlayPage3>();
    r.add<HowToPlayPage4>();
    r.add<HowToPlayPage5>();
}

}  // namespace fw
