// Lines a script writer can get wrong, fed to the game's script reader: each
// is refused as malformed (exit 2 from a file; the failure line in an
// interactive session, which goes on), never an abort or a run of minutes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/GameProcess.h"

namespace fw {
namespace {

const char* const kMalformedLines[] = {
    "wait 1e50",
    "wait 1e7",
    "wait -1",
    "wait nan",
    "wait inf",
    "wait 2x",
    "store ItemCoinCount int 99999999999",
    "store ItemCoinCount int 1.5",
    "store MusicVolume float 1e50",
    "store MusicVolume float 0.5kg",
    "size 30000x30000",
    "size 0x100",
    "size -5x10",
    "size 100x",
    "size 99999999999x10",
    "tap 1e39 0",
    "tap nan 0",
    "tap 0",
    "send GameController RightButtonProc 99999999999",
    "send AudioMixerController SetMusicVolume 1e39.0",
    "press RightButton.OnRightButton #0",
    "press RightButton.OnRightButton *99999999999",
    "take 99999999999",
    "go 1e3",
};

using test::GameProcessRun;

GameProcessRun play(const std::string& script, bool interactive) {
    test::ScratchDirectory store;
    return test::runGameProcess(script, store.path(), interactive);
}

TEST(ScriptReader, EachMalformedLineEndsAFileWithExitTwo) {
    for (const char* line : kMalformedLines) {
        const GameProcessRun run = play(std::string(line) + "\n", false);
        EXPECT_EQ(run.exitCode, 2) << line << "\n" << run.out;
        EXPECT_NE(run.out.find("lines.fws:1: malformed"), std::string::npos) << line << "\n"
                                                                             << run.out;
    }
}

TEST(ScriptReader, AnInteractiveSessionAnswersEachMalformedLineAndGoesOn) {
    std::string script;
    for (const char* line : kMalformedLines) script += std::string(line) + "\n";
    script += "expect state.panelWallNo 1\nexpect pref.ItemCoinCount absent\n";
    const GameProcessRun run = play(script, true);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    std::vector<std::string> answers;
    std::istringstream lines(run.out);
    for (std::string answer; std::getline(lines, answer);) {
        if (answer.rfind("malformed", 0) == 0 || answer == "ok") answers.push_back(answer);
    }
    const std::size_t count = std::size(kMalformedLines);
    ASSERT_EQ(answers.size(), count + 2) << run.out;
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(answers[i].rfind("malformed: ", 0), 0u)
            << kMalformedLines[i] << ": " << answers[i];
    }
    EXPECT_EQ(answers[count], "ok");
    EXPECT_EQ(answers[count + 1], "ok");
}

TEST(ScriptReader, NumbersAtTheEdgesOfTheirRangesAreAccepted) {
    const GameProcessRun run = play(
        "size 8192x1\nsize 1080x1920\nwait 0\nstore ItemCoinCount int -2147483648\n"
        "store MusicVolume float 3.4e38\nstore EffectVolume float nan\ntap -1e6 1e6\n",
        false);
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

}  // namespace
}  // namespace fw
