#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hints/HintBoard.h"
#include "room/RoomFixture.h"
#include "state/Const.h"
#include "state/DigitString.h"

namespace fw {
namespace {

using App = ApplicationController;

namespace Item = Const::Item;
namespace Hint = Const::Hint;
namespace Ev = Const::Event;
using Progress = std::function<void(StateArray& ev, StateArray& hint, StateArray& item)>;

constexpr int NO = Const::ItemInfo::NO_ITEM;
constexpr int GET = Const::ItemInfo::GET_ITEM;
constexpr int PUT = Const::ItemInfo::PUT_ITEM;
constexpr int ZOOM = Const::ItemInfo::ZOOM_ITEM;
constexpr int SELECT = Const::ItemInfo::SELECT_ITEM;
constexpr int GONE = Const::ItemInfo::DELETE_ITEM;
constexpr int ON = 1;

class HintChoiceTest : public test::RoomFixture {
protected:
    // The state goes into the store as a game in progress and is read back the
    // way a continued game reads it; then the board is opened.
    int hintShownFor(const StateArray& ev, const StateArray& hint, const StateArray& item) {
        store.setInt(Const::PrefsKey::SaveGameOn, Const::SaveGame::DATA_ARI);
        DigitString::write(Const::PrefsKey::EventInfo, ev);
        DigitString::write(Const::PrefsKey::HintInfo, hint);
        DigitString::write(Const::PrefsKey::ItemInfo, item);
        App::resetStaticState();
        World game;
        game.createObject("ApplicationController").addComponent<ApplicationController>();
        game.tick(kFrame);
        GameObject& boardObject = game.createObject("HintBoard");
        auto& board = boardObject.addComponent<HintBoard>();
        game.tick(kFrame);
        EXPECT_EQ(App::hintNo, board.m_HintNo);
        return board.m_HintNo;
    }
};

// Each row adds one step of the solution to everything done above it; the
// hint is the one for the first step not yet done. Rows marked "variant" are
// tried on top of the row above without being kept.
TEST_F(HintChoiceTest, TheFirstStepNotDoneGivesTheHint) {
    struct Row {
        const char* what;
        Progress progress;
        int hint;
        bool variant = false;
    };
    const std::vector<Row> rows = {
        {"a new game", [](auto&, auto&, auto&) {}, 1},
        {"memo taken", [](auto&, auto&, auto& i) { i[Item::MEMO1] = i[Item::DARTS_SPADE] = GET; },
         2},
        {"memo found and everything else done but the heart dart",
         [](auto& e, auto& h, auto& i) {
             e.fill(ON);
             h.fill(ON);
             i.fill(GONE);
             i[Item::DARTS_HEART] = NO;
         },
         2, true},
        {"memo used up still counts as found", [](auto&, auto&, auto& i) { i[Item::MEMO1] = GONE; },
         2, true},
        {"heart dart taken", [](auto&, auto&, auto& i) { i[Item::DARTS_HEART] = GET; }, 5},
        {"painting seen", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE2] = ON; }, 6},
        {"cushions solved but key not taken", [](auto& e, auto&, auto&) { e[Ev::SHIKAKE2] = ON; },
         6},
        {"key taken", [](auto&, auto&, auto& i) { i[Item::KEY1] = GET; }, 11},
        {"key selected is found too", [](auto&, auto&, auto& i) { i[Item::KEY1] = SELECT; }, 11,
         true},
        {"drawer unlocked",
         [](auto& e, auto&, auto& i) {
             e[Ev::UNLOCK_KEY1] = ON;
             i[Item::KEY1] = GONE;
         },
         12},
        {"memo read", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE6] = ON; }, 13},
        {"diamond dart taken", [](auto&, auto&, auto& i) { i[Item::DARTS_DIA] = GET; }, 7},
        {"chairs picture seen", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE3] = ON; }, 8},
        {"chairs turned", [](auto& e, auto&, auto&) { e[Ev::SHIKAKE3] = ON; }, 9},
        {"vanes seen", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE4] = ON; }, 10},
        {"clover dart taken", [](auto&, auto&, auto& i) { i[Item::DARTS_CLOVER] = ZOOM; }, 3},
        {"memo face seen", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE1] = ON; }, 4},
        {"tile panel solved", [](auto& e, auto&, auto&) { e[Ev::SHIKAKE1] = ON; }, 14},
        {"darts thrown, coin taken",
         [](auto& e, auto& h, auto& i) {
             e[Ev::THROW_DARTS] = ON;
             h[Hint::SHIKAKE7] = ON;
             i[Item::COIN1] = i[Item::COIN] = GET;
         },
         15},
        {"first piece taken", [](auto&, auto&, auto& i) { i[Item::TAMA_PUZZLE1] = GET; }, 16},
        {"book read", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE8] = ON; }, 17},
        {"second piece taken", [](auto&, auto&, auto& i) { i[Item::TAMA_PUZZLE2] = GET; }, 19},
        {"first piece found, not placed; second placed",
         [](auto&, auto&, auto& i) { i[Item::TAMA_PUZZLE2] = GONE; }, 19, true},
        {"second piece found, not placed; first placed",
         [](auto&, auto&, auto& i) { i[Item::TAMA_PUZZLE1] = GONE; }, 19, true},
        {"both pieces placed",
         [](auto&, auto&, auto& i) { i[Item::TAMA_PUZZLE1] = i[Item::TAMA_PUZZLE2] = GONE; }, 18},
        {"screw out", [](auto& e, auto&, auto&) { e[Ev::BALL_NEJI] = ON; }, 27},
        {"ball board solved, coin taken",
         [](auto& e, auto&, auto& i) {
             e[Ev::SHIKAKE9] = ON;
             i[Item::COIN2] = GET;
         },
         20},
        {"note read", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE5] = ON; }, 21},
        {"third coin taken",
         [](auto& e, auto&, auto& i) {
             e[Ev::SHIKAKE5] = ON;
             i[Item::COIN3] = GET;
         },
         22},
        {"coins on the balance, last key taken",
         [](auto&, auto&, auto& i) {
             i[Item::COIN] = PUT;
             i[Item::LAST_KEY] = GET;
         },
         23},
        {"door lock open",
         [](auto& e, auto&, auto& i) {
             e[Ev::DOOR] = ON;
             i[Item::LAST_KEY] = GONE;
         },
         24},
        {"clock seen", [](auto&, auto& h, auto&) { h[Hint::TOKEI] = ON; }, 25},
        {"scope seen", [](auto&, auto& h, auto&) { h[Hint::SHIKAKE10] = ON; }, 26},
        {"door code keyed: none holds", [](auto& e, auto&, auto&) { e[Ev::SHIKAKE10] = ON; }, 0},
        {"clue flags of darts and ball take no part",
         [](auto&, auto& h, auto&) { h[Hint::SHIKAKE7] = h[Hint::SHIKAKE9] = 0; }, 0, true},
        {"events taking no part",
         [](auto& e, auto&, auto&) {
             e[Ev::THROW_DARTS] = e[Ev::SHIKAKE2] = e[Ev::SHIKAKE4] = e[Ev::SHIKAKE9] = 0;
         },
         0, true},
    };
    StateArray ev{};
    StateArray hint{};
    StateArray item{};
    for (const Row& row : rows) {
        StateArray e = ev;
        StateArray h = hint;
        StateArray i = item;
        row.progress(e, h, i);
        EXPECT_EQ(hintShownFor(e, h, i), row.hint) << row.what;
        if (!row.variant) {
            ev = e;
            hint = h;
            item = i;
        }
    }
}

}  // namespace
}  // namespace fw
