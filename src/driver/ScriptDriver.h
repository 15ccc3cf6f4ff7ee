#pragma once

// Plays the game from a script: the same scene data and input path as a
// player, a fixed clock, no window. Lines and subjects are written in the
// game's own vocabulary (component types, handler names, state fields), so a
// script keeps working when a template is redrawn.

#include <fstream>
#include <functional>
#include <future>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Vec.h"

namespace fw {

class GameSession;
class Button;
class GameObject;

class ScriptDriver {
public:
    struct Result {
        bool ok = true;
        std::string message;  // what was expected, what was found
        static Result pass() { return {}; }
        static Result fail(std::string m) { return {false, std::move(m)}; }
    };
    using Words = std::vector<std::string>;
    using Command = std::function<Result(ScriptDriver&, const Words&)>;
    using Subject =
        std::function<std::optional<std::string>(ScriptDriver&, const std::string& rest)>;

    explicit ScriptDriver(GameSession& session);

    // Runs a whole script; exit code 0 (all held), 1 (a line failed), 2 (malformed).
    int runFile(const std::string& path, std::ostream& out, std::ostream& err);
    // Interactive: answers each line on out, goes on after failures.
    int runInteractive(std::istream& in, std::ostream& out);
    // One line (for C++ tests). Malformed lines fail with "malformed: ...".
    Result runLine(const std::string& line);
    // When the script at path draws, starts making its off-screen screen on
    // another thread, to be ready by its first draw. Meant for before the
    // session boots, which it overlaps: the screen shares nothing with the game.
    void prepareScreenFor(const std::string& path);

    // Later parts of the game add their own lines and subjects.
    void addCommand(const std::string& name, Command command) {
        commands_[name] = std::move(command);
    }
    void addSubject(const std::string& prefix, Subject subject) {
        subjects_[prefix] = std::move(subject);
    }

    // Building blocks that extensions reuse.
    GameSession& session() { return session_; }
    // Runs frames until nothing moves; returns the game time that took.
    float settle();
    void advance(float seconds);
    // The buttons a press line means, in drawing order.
    std::vector<Button*> findButtons(const std::string& typeAndHandler, const Words& filters);
    Result pressButton(Button& button);
    // Whether an object lies (at least partly) on the screen, as press lines require.
    std::function<bool(GameObject&)> onScreenTest();
    Result press(const Words& words, std::size_t from);
    std::optional<std::string> subject(const std::string& name);
    // Splits a line into words; double quotes group words with spaces.
    static bool splitWords(const std::string& line, Words& out, std::string& error);

    ~ScriptDriver();

private:
    struct Screen;  // the off-screen target screenshots draw into, made on first use
    void installCoreLines();
    void installCoreSubjects();

    GameSession& session_;
    std::map<std::string, Command> commands_;
    std::map<std::string, Subject> subjects_;
    std::unique_ptr<Screen> screen_;
    std::future<std::unique_ptr<Screen>> preparing_;  // a screen being made
    std::unique_ptr<std::ofstream> tapLog_;
    void tapAndSettle(Vec2 canvasPoint);
};

// Thrown (inside the driver only) for a malformed line, so it exits with 2.
struct MalformedLine {
    std::string message;
};

}  // namespace fw
