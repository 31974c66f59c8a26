/*
 * Writes graphs into a temporary folder, runs the linter over it and checks what it reports and
 * where. Faults come from two sources: graphs that fail to load, and actions whose check returns a
 * text.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FsmTestSupport.h"
#include "engine/fsm/GraphLint.h"

namespace {

// An action whose own check finds fault with its "verdict".
class Checked : public eng::FsmAction {
public:
    void load(eng::ActionReader& in) override { verdict_ = in.optionalText("verdict"); }
    // An empty text means no fault, which is how a.json passes without a "verdict".
    std::string check() const override { return verdict_; }

private:
    std::string verdict_;
};

void describe(eng::TypeBuilder<Checked>& t) {
    t.name("Checked").base<eng::FsmAction>();
}

class Lint : public ::testing::Test {
protected:
    Lint() {
        // Registered first, because a graph that names an unknown action would fail to load
        // instead of reaching the check.
        eng::registerType<Checked>();
        std::filesystem::create_directories(dir / "sub");
    }
    ~Lint() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fsm_lint_" + std::to_string(::getpid()));
};

TEST_F(Lint, ReportsGraphsThatDoNotLoadAndActionsThatFailTheirCheck) {
    write("a.json", R"({"states": [{"name": "fine", "actions": [{"action": "Checked"}]}]})");
    write("b.json", R"({"states": [{"name": "x", "transitions": {"FINISHED": "y"}}]})");
    write("sub/c.json", R"({"states": [{"name": "s", "actions": [{"action": "Checked"},
                                                              {"action": "Checked", "verdict": "wrong\ntwice"}]}]})");
    write("notes.txt", "not a graph");
    auto faults = eng::lintGraphs(dir);
    ASSERT_EQ(faults.size(), 2u);
    // A load error already names its file and state in the text, so the place stays empty.
    EXPECT_EQ(faults[0].where, "");
    EXPECT_EQ(faults[0].text, (dir / "b.json").string() +
                                  ": state \"x\": the event \"FINISHED\" leads to an unknown state \"y\"");
    EXPECT_EQ(faults[1].where, (dir / "sub/c.json").string() + ": state \"s\": action 2 (Checked)");
    EXPECT_EQ(faults[1].text, "wrong\ntwice");
    // Subfolders and the graph that does not load are counted; notes.txt is not.
    EXPECT_EQ(eng::countGraphs(dir), 3u);
}

TEST_F(Lint, AMissingFolderHasNothingToReport) {
    EXPECT_TRUE(eng::lintGraphs(dir / "none").empty());
    EXPECT_EQ(eng::countGraphs(dir / "none"), 0u);
}

}  // namespace
