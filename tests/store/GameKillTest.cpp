// The game killed (SIGKILL) at random moments while it plays the walkthrough
// on a real disk: after each kill the store opens without damage and holds a
// state the game committed at or after the last script line it had finished,
// so no flush that had returned is lost and no half of one is kept.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "PowerLossVfs.h"
#include "ScratchDirectory.h"
#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "driver/ScriptDriver.h"
#include "platform/core/Log.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace fw::test {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;  // key -> quote(value)

Values readValues(const fs::path& file, const char* vfs = nullptr) {
    Values values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, vfs) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM prefs", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                values[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return values;
}

std::vector<std::string> walkthroughLines() {
    std::ifstream in(FW_TEST_DATA "/../scripts/walkthrough.fws");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

GameOptions walkthroughOptions(const fs::path& store) {
    GameOptions options;
    options.headless = true;
    options.assetsDir = fs::path(FW_SOURCE_ASSETS);
    options.storeDir = store;
    options.systemLanguage = "en";
    options.settings["setNoAds"] = "true";
    return options;
}

// Plays the walkthrough, calling lineDone(n) after line n has settled.
void play(const fs::path& store, const std::function<void(int)>& lineDone) {
    GameSession session(walkthroughOptions(store));
    if (!session.boot()) std::abort();
    ScriptDriver driver(session);
    const auto lines = walkthroughLines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!driver.runLine(lines[n]).ok) std::abort();
        lineDone(static_cast<int>(n + 1));
    }
}

struct Reference {
    std::vector<Values> commits;      // every committed state, in order
    std::vector<std::size_t> atLine;  // how many commits were made by the end of line n
};

// The same walkthrough on a disk in memory, noting each state it commits.
Reference referenceRun() {
    Reference ref;
    ScratchDirectory dir;
    const fs::path file = dir.path() / SqlitePreferenceStore::kFileName;
    PowerLossVfs disk("kill-reference", true);
    PowerLossVfs reader("kill-reference-reader", false);
    disk.afterChange = [&](PowerLossVfs::Op op, const std::string& path) {
        if (op != PowerLossVfs::Op::kSync || path != file.string() + "-wal") return;
        reader.restore(disk.currentImage());
        ref.commits.push_back(readValues(file, reader.name()));
    };
    ref.atLine.push_back(0);  // line 0: before the first line, start-up's commits aside
    play(dir.path(), [&](int) { ref.atLine.push_back(ref.commits.size()); });
    return ref;
}

TEST(GameKill, KilledGameKeepsEveryFinishedLineAndNoHalfFlush) {
    Log::setEcho(false);
    const Reference ref = referenceRun();
    ASSERT_GT(ref.commits.size(), 100u);
    const char* wanted = std::getenv("FW_GAME_KILLS");
    const int kills = wanted != nullptr ? std::atoi(wanted) : 12;
    std::mt19937 random(20261225);
    int landedMidPlay = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ScratchDirectory dir;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            play(dir.path(), [&](int line) {
                if (write(fds[1], &line, sizeof line) != sizeof line) _exit(1);
            });
            _exit(0);
        }
        close(fds[1]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2'000, 160'000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int line = 0;
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;) line = n;
        close(fds[0]);
        landedMidPlay += WIFSIGNALED(status) ? 1 : 0;

        {
            SqlitePreferenceStore store(dir.path());
            ASSERT_TRUE(store.isPersistent()) << "kill " << kill;
        }
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << "kill " << kill << " left a damaged store";
        }
        const Values found = readValues(dir.path() / SqlitePreferenceStore::kFileName);
        // The last commit of the finished line, or any later one.
        const std::size_t made = ref.atLine[static_cast<std::size_t>(line)];
        bool matched = false;
        for (std::size_t c = made > 0 ? made - 1 : 0; c < ref.commits.size(); ++c) {
            matched = matched || ref.commits[c] == found;
        }
        const bool nothingYet = made == 0 && found.size() <= 1;  // at most the version, at boot
        EXPECT_TRUE(matched || nothingYet)
            << "kill " << kill << " after line " << line << ": the store holds no state the game "
            << "committed since";
    }
    std::cout << "game kills: " << kills << " (" << landedMidPlay << " during play), commits "
              << ref.commits.size() << "\n";
    Log::setEcho(true);
}

}  // namespace
}  // namespace fw::test
