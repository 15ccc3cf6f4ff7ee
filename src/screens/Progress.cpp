#include "screens/Progress.h"

#include "state/ApplicationController.h"

namespace fw {

namespace {
int element(const StateArray& values, int index) {
    if (index < 0 || index >= static_cast<int>(values.size())) return -1;
    return values[static_cast<std::size_t>(index)];
}
}  // namespace

bool Progress::eventOn(int eventId) {
    return element(ApplicationController::eventInfo, eventId) == Const::EventInfo::ON;
}

bool Progress::eventOff(int eventId) {
    return element(ApplicationController::eventInfo, eventId) == Const::EventInfo::OFF;
}

bool Progress::clueSeen(int hintId) {
    return element(ApplicationController::hintInfo, hintId) == Const::HintInfo::ON;
}

int Progress::item(int itemId) {
    return element(ApplicationController::itemInfo, itemId);
}

int Progress::balancePicture() {
    const int coins = ApplicationController::tenbinCoinCount;
    return coins >= 1 && coins <= 3 ? coins : 0;
}

}  // namespace fw
