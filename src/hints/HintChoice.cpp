#include "hints/HintChoice.h"

#include "state/ApplicationController.h"
#include "state/Const.h"

namespace fw {

namespace {

using App = ApplicationController;

bool notFound(int item) {
    return App::itemInfo[item] == Const::ItemInfo::NO_ITEM;
}
bool clueUnseen(int hintId) {
    return App::hintInfo[hintId] == Const::HintInfo::OFF;
}
bool notHappened(int event) {
    return App::eventInfo[event] == Const::EventInfo::OFF;
}
bool notUsedUp(int item) {
    return App::itemInfo[item] != Const::ItemInfo::DELETE_ITEM;
}

}  // namespace

int HintChoice::choose() {
    namespace Item = Const::Item;
    namespace Hint = Const::Hint;
    namespace Ev = Const::Event;
    // The order is the order of the solution; the numbers are the templates'.
    if (notFound(Item::MEMO1)) return 1;
    if (notFound(Item::DARTS_HEART)) return 2;
    if (clueUnseen(Hint::SHIKAKE2)) return 5;
    if (notFound(Item::KEY1)) return 6;
    if (notHappened(Ev::UNLOCK_KEY1)) return 11;
    if (clueUnseen(Hint::SHIKAKE6)) return 12;
    if (notFound(Item::DARTS_DIA)) return 13;
    if (clueUnseen(Hint::SHIKAKE3)) return 7;
    if (notHappened(Ev::SHIKAKE3)) return 8;
    if (clueUnseen(Hint::SHIKAKE4)) return 9;
    if (notFound(Item::DARTS_CLOVER)) return 10;
    if (clueUnseen(Hint::SHIKAKE1)) return 3;
    if (notHappened(Ev::SHIKAKE1)) return 4;
    if (notFound(Item::COIN1)) return 14;
    if (notFound(Item::TAMA_PUZZLE1)) return 15;
    if (clueUnseen(Hint::SHIKAKE8)) return 16;
    if (notFound(Item::TAMA_PUZZLE2)) return 17;
    if (notUsedUp(Item::TAMA_PUZZLE1) || notUsedUp(Item::TAMA_PUZZLE2)) return 19;
    if (notHappened(Ev::BALL_NEJI)) return 18;
    if (notFound(Item::COIN2)) return 27;
    if (clueUnseen(Hint::SHIKAKE5)) return 20;
    if (notFound(Item::COIN3)) return 21;
    if (notFound(Item::LAST_KEY)) return 22;
    if (notHappened(Ev::DOOR)) return 23;
    if (clueUnseen(Hint::TOKEI)) return 24;
    if (clueUnseen(Hint::SHIKAKE10)) return 25;
    if (notHappened(Ev::SHIKAKE10)) return 26;
    return 0;
}

}  // namespace fw
