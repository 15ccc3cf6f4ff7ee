/*
 * Tests the locks whose buttons each step one digit from 0 to 9 and round again: the cushions of
 * 150 and the digit wheels of 322, 354 and 360. What they share is checked once, by a table of
 * rows run through the common SequenceEntryScreen type; wrapping, saving and damaged state have
 * tests of their own. The digits live in an App string that is read on opening and holds the
 * current digits after the screen is destroyed.
 */
#include <functional>

#include "screens/Screen150.h"
#include "screens/Screen322.h"
#include "screens/Screen354.h"
#include "screens/Screen360.h"
#include "screens/ScreenFixture.h"

namespace fw::test {
namespace {

// The openers are public because the rows call them through a reference to this base class, which
// protected access from the derived fixture would not allow.
class SequenceEntryScreenTest : public ScreenFixture {
public:
    // A digit-text screen with its lock and one text per digit.
    template <class T>
    T& openWheels(int digits) {
        auto& s = beginScreen<T>();
        s.m_LockImageObj = lock;
        s.m_ButtonText = texts("Digit", digits);
        build();
        return s;
    }
    Screen150& openCushions() {
        auto& s = beginScreen<Screen150>();
        s.m_LockImageObj = lock;
        s.m_ButtonImage = images("Cushion", 4);
        s.m_CushionSprite = sprites("items/cushion", 10);
        build();
        return s;
    }
    static std::string shown(const DigitTextScreen& s) {
        std::string out;
        for (const Text* t : s.m_ButtonText) out += t->text;
        return out;
    }
};

// One lock and all that sets it apart. The state pointer refers to a static App string, so a test
// can write the digits before opening and read them after leaving.
struct Row {
    const char* name;
    std::function<SequenceEntryScreen&(SequenceEntryScreenTest&)> open;
    std::string* state;
    std::string combination;
    int event;
    int clue;
    std::vector<std::string> extra;  // sent after SaveEventInfo
    const char* wall;
    int backUnsolved;
    int backSolved;
};

// The last digit one short of the combination, so one tap on the last button solves it.
std::string oneShort(std::string combination) {
    // Steps back the way a tap steps forward: 2504 becomes 2503, and a final 0 would become 9,
    // since a tap takes 9 to 0.
    char& last = combination.back();
    last = last == '0' ? '9' : static_cast<char>(last - 1);
    return combination;
}

class SequenceEntryFamily : public SequenceEntryScreenTest {
protected:
    std::vector<Row> rows() {
        return {
            {"150",
             [](auto& f) -> SequenceEntryScreen& { return f.openCushions(); },
             &App::cushionPass,
             "2504",
             2,
             1,
             {},
             "PanelWall1",
             140,
             151},
            {"322",
             [](auto& f) -> SequenceEntryScreen& { return f.template openWheels<Screen322>(6); },
             &App::shikake5Pass,
             "820563",
             5,
             4,
             {},
             "PanelWall3",
             321,
             323},
            {"354",
             [](auto& f) -> SequenceEntryScreen& { return f.template openWheels<Screen354>(3); },
             &App::shikake6Pass,
             "705",
             6,
             5,
             {"GameController DeleteItem 5"},
             "PanelWall3",
             351,
             352},
            {"360",
             [](auto& f) -> SequenceEntryScreen& { return f.template openWheels<Screen360>(4); },
             &App::shikake7Pass,
             "9724",
             7,
             6,
             {},
             "PanelWall3",
             330,
             361},
        };
    }
};

TEST_F(SequenceEntryFamily, SolvesOnTheTapThatCompletesTheCombinationThenFreezes) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for the whole test, not for each row, so the events and items of the
        // previous row are cleared here.
        App::resetStaticState();
        App::ResetPuzzleState();
        App::hintInfo[row.clue] = Const::HintInfo::ON;
        // Held in every row, so the check at the end can tell a lock that uses up the memo from
        // one that leaves it alone.
        App::itemInfo[Const::Item::MEMO1] = Const::ItemInfo::GET_ITEM;
        *row.state = oneShort(row.combination);
        auto& screen = row.open(*this);
        // Handlers count from 1, so the number of digits names the last button: OnButton4 for
        // 2504.
        const std::string last = "OnButton" + std::to_string(row.combination.size());

        press(screen, "OnBackButton");
        EXPECT_EQ(takeSent(), (std::vector<std::string>{std::string(row.wall) + " OnScreenButton " +
                                                        std::to_string(row.backUnsolved)}));

        press(screen, last);
        std::vector<std::string> expected = {
            kTap, kUnlock, "GameController SaveEventInfo " + std::to_string(row.event)};
        expected.insert(expected.end(), row.extra.begin(), row.extra.end());
        EXPECT_EQ(takeSent(), expected);

        // Solved and still open: taps are silent and change nothing.
        press(screen, "OnButton1");
        EXPECT_TRUE(takeSent().empty());
        press(screen, "OnBackButton");
        EXPECT_EQ(takeSent(), (std::vector<std::string>{std::string(row.wall) + " OnScreenButton " +
                                                        std::to_string(row.backSolved)}));
        destroyScreen();
        EXPECT_EQ(*row.state, row.combination);
        // Works because the only extra command in the table deletes the memo. A row with some
        // other extra needs a flag of its own.
        const bool usesMemo = !row.extra.empty();
        EXPECT_EQ(App::itemInfo[Const::Item::MEMO1],
                  usesMemo ? Const::ItemInfo::DELETE_ITEM : Const::ItemInfo::GET_ITEM);
    }
}

TEST_F(SequenceEntryScreenTest, NineWrapsToZeroAndTenTapsComeBack) {
    App::shikake7Pass = "9350";
    auto& s = openWheels<Screen360>(4);
    EXPECT_EQ(shown(s), "9350");
    press(s, "OnButton1");
    EXPECT_EQ(shown(s), "0350");
    press(s, "OnButton2", 10);
    EXPECT_EQ(shown(s), "0350");
    EXPECT_EQ(count(kTap), 11);
    EXPECT_EQ(s.CountUpButtonNo(9), 0);
}

TEST_F(SequenceEntryScreenTest, CushionsSetBeforeTheClueOpenOnlyOnALaterTap) {
    auto& first = openCushions();
    press(first, "OnButton1", 2);
    press(first, "OnButton2", 5);
    press(first, "OnButton4", 4);
    // Taps from zero equal the digits: 2, 5 and 4 make the eleven sounds, and the third cushion is
    // never touched.
    EXPECT_EQ(first.m_ButtonNo, (std::vector<int>{2, 5, 0, 4}));
    EXPECT_EQ(first.m_ButtonImage[1]->sprite.name, "items/cushion5");
    EXPECT_EQ(count(kTap), 11);
    EXPECT_EQ(count(kUnlock), 0);
    destroyScreen();
    EXPECT_EQ(App::cushionPass, "2504");

    App::hintInfo[Const::Hint::SHIKAKE2] = Const::HintInfo::ON;  // painting 180 seen
    auto& again = openCushions();
    EXPECT_EQ(again.m_ButtonImage[0]->sprite.name, "items/cushion2");
    EXPECT_TRUE(sent().empty());  // opening does not test
    // The cushions already match, but only a tap tests them. Nine taps take the third from 0 to 9;
    // the tenth returns it to 0 and opens the lock.
    press(again, "OnButton3", 9);
    EXPECT_EQ(count(kUnlock), 0);
    press(again, "OnButton3");
    EXPECT_EQ(count(kUnlock), 1);
    EXPECT_EQ(App::eventInfo[Const::Event::SHIKAKE2], Const::EventInfo::ON);
}

TEST_F(SequenceEntryScreenTest, LeavingKeepsTheDigitsInOrder) {
    auto& s = openWheels<Screen322>(6);
    // Every wheel starts at 0, so the number of taps is the digit it ends on. All but one position
    // differ from zero, and no two digits are equal, so a swapped order would show.
    const int taps[] = {8, 2, 0, 5, 6, 3};
    for (int i = 0; i < 6; ++i) press(s, "OnButton" + std::to_string(i + 1), taps[i]);
    destroyScreen();
    EXPECT_EQ(App::shikake5Pass, "820563");
    EXPECT_EQ(shown(openWheels<Screen322>(6)), "820563");
}

TEST_F(SequenceEntryScreenTest, ShortOrDamagedStateReadsAsZeros) {
    // The x is no digit and the last four characters are absent; both read as 0. Leaving writes
    // the repaired six digits back.
    App::shikake5Pass = "1x";
    auto& s = openWheels<Screen322>(6);
    EXPECT_EQ(shown(s), "100000");
    // ButtonProc counts from 0, unlike the handler names, so 0 to 5 are the wheels and 6 and -1
    // lie just outside.
    s.ButtonProc(6);  // no seventh wheel
    s.ButtonProc(-1);
    EXPECT_TRUE(sent().empty());
    destroyScreen();
    EXPECT_EQ(App::shikake5Pass, "100000");
}

}  // namespace
}  // namespace fw::test
