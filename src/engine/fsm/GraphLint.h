#pragma once
// Checks every state-machine graph (*.json) under a folder: that it loads, and what each of
// its actions' own check (FsmAction::check) finds wrong against the registered types. The
// actions of every graph must be registered first.

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct GraphFault {
    // The file, state and action ("data/fsm/a.json: state \"aim\": action 2 (PMGameControl)"),
    // or empty for a graph that does not load, whose text names the place itself.
    std::string where;
    std::string text;
};

// In file name order; a missing folder has no graphs and so no faults.
std::vector<GraphFault> lintGraphs(const std::filesystem::path& folder);
// How many graphs lintGraphs reads there.
std::size_t countGraphs(const std::filesystem::path& folder);

}  // namespace eng
