// Four Walls: a single-room escape game.
//
//   fourwalls                      play in a window
//   fourwalls --headless --script FILE   play a script (see docs/automation.md)
//   fourwalls --help               every option

#include <iostream>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "app/VersionText.h"
#include "app/WindowApp.h"
#include "driver/ScriptDriver.h"
#include "platform/core/QuickExit.h"

int main(int argc, char** argv) {
    fw::GameOptions options;
    std::string error;
    if (!fw::parseGameOptions(argc, argv, options, error)) {
        std::cerr << "fourwalls: " << error << "\n(fourwalls --help lists the options)\n";
        return 2;
    }
    if (options.help) {
        std::cout << fw::gameOptionsHelp();
        return 0;
    }
    if (options.version) {
        std::cout << fw::versionText(options) << "\n";
        return 0;
    }
    if (!options.headless) return fw::runWindow(options);

    fw::GameSession session(options);
    if (options.script.empty()) return session.boot() ? 0 : 1;
    fw::ScriptDriver driver(session);
    // A script that draws has its off-screen screen made while the game boots.
    if (options.script != "-") driver.prepareScreenFor(options.script);
    if (!session.boot()) return 1;
    const int code = options.script == "-" ? driver.runInteractive(std::cin, std::cout)
                                           : driver.runFile(options.script, std::cout, std::cerr);
    if (options.stats) {
        std::cerr << "stats: frames " << session.world().frame() << ", game time "
                  << session.world().time() << " s\n";
    }
    // The game ends in order (the scene, then the saved game, closed); the
    // pictures and fonts the script drew with are left for the system to take.
    session.shutdown();
    fw::exitWithoutFreeing(code);
    return code;
}
