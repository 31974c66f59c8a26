/*
 * Gathers the .json files below a folder, loads each as a graph and has the graph's actions check
 * themselves. A StateMachine is built for each graph only to get at its actions; it has no owner
 * and is never started, so no action hook runs. A DataError from one file becomes a fault and the
 * loop goes on with the next file.
 */
#include "engine/fsm/GraphLint.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/fsm/StateMachine.h"

namespace eng {

namespace {
std::vector<std::filesystem::path> graphFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory iteration has no specified order, so sorting keeps the fault list the same from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

std::size_t countGraphs(const std::filesystem::path& folder) {
    return graphFiles(folder).size();
}

std::vector<GraphFault> lintGraphs(const std::filesystem::path& folder) {
    std::vector<GraphFault> faults;
    for (const auto& file : graphFiles(folder)) {
        std::shared_ptr<const FsmGraph> graph;
        try {
            graph = FsmGraph::loadFile(file);
        } catch (const DataError& e) {
            faults.push_back({"", e.what()});
            continue;
        }
        StateMachine machine(graph);
        for (std::size_t s = 0; s < graph->states().size(); ++s) {
            const auto& actions = machine.actions(static_cast<int>(s));
            for (std::size_t a = 0; a < actions.size(); ++a) {
                std::string text = actions[a]->check();
                if (!text.empty())
                    faults.push_back({graph->describeAction(static_cast<int>(s), a), std::move(text)});
            }
        }
    }
    return faults;
}

}  // namespace eng
