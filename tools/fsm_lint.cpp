// fsm_lint <data folder>
// Checks every state-machine graph under <data folder>/fsm: that it loads, and that each action
// fits the registered types (for the bridge actions: the operation's name, parameter count and
// types, and result type). Prints each fault and exits 1 when there is any, 0 when every graph
// is sound, 2 on bad usage.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/fsm/GraphLint.h"
#include "game/startup/StartupTypes.h"

namespace {

// A fault's text may run over several lines (the bridge actions' checks do): the first goes
// after the place, the others below it, indented.
void print(const eng::GraphFault& f) {
    std::string text = f.text;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::string out = f.where.empty() ? text : f.where + ": " + text;
    for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1))
        out.insert(at + 1, "    ");
    std::cout << out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: fsm_lint <data folder>\n";
        return 2;
    }
    try {
        // Every class a graph may call is registered here too, as the game does at start-up.
        game::registerGameTypes();
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "fsm";
        const auto faults = eng::lintGraphs(folder);
        for (const auto& f : faults)
            print(f);
        std::cout << "fsm_lint: " << eng::countGraphs(folder) << " graphs under " << folder.string() << ", "
                  << faults.size() << " faults\n";
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "fsm_lint: " << e.what() << "\n";
        return 2;
    }
}
