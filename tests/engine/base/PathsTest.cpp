/*
 * Checks how the writable folder is chosen, that asking for it creates it, and that a failure to
 * create it is logged. The choice depends on process-wide state, namely environment variables and
 * an override set in code. The fixture therefore saves and clears that state before each test and
 * restores the variables afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in an empty temporary folder with the variables that steer the writable folder
// cleared, and puts everything back afterwards.
class WritableDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Leftovers from an earlier process with the same id are removed first.
        root = fs::temp_directory_path() / ("vela-paths-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        for (const char* name : kVars) {
            const char* v = std::getenv(name);
            // The value is copied before unsetenv, which may invalidate the pointer from getenv.
            // The optional keeps a variable that was unset apart from one that was set to nothing.
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
        eng::paths::setWritableDir({});
    }
    void TearDown() override {
        for (const auto& [name, v] : saved) {
            if (v)
                setenv(name, v->c_str(), 1);
            else
                unsetenv(name);
        }
        eng::paths::setWritableDir({});
        fs::remove_all(root);
    }
    static constexpr const char* kVars[] = {"VELA_WRITABLE_DIR", "XDG_DATA_HOME", "HOME"};
    fs::path root;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(WritableDir, ChoosesByOverrideThenVariablesAndCreatesIt) {
    // Sources are added from weakest to strongest and the earlier ones stay set, so each new
    // result shows that its source wins over those before it.
    setenv("HOME", (root / "home").c_str(), 1);
    EXPECT_EQ(eng::paths::writableDir(), root / "home" / ".local" / "share" / "windrise");

    // A relative path is not accepted here, so the choice falls back to HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(eng::paths::writableDir(), root / "home" / ".local" / "share" / "windrise");

    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    EXPECT_EQ(eng::paths::writableDir(), root / "xdg" / "windrise");

    setenv("VELA_WRITABLE_DIR", (root / "env").c_str(), 1);
    EXPECT_EQ(eng::paths::writableDir(), root / "env");

    eng::paths::setWritableDir(root / "flag" / "deep");
    EXPECT_EQ(eng::paths::writableDir(), root / "flag" / "deep");
    EXPECT_EQ(eng::paths::internalDir(), root / "flag" / "deep");

    eng::paths::setWritableDir({});
    EXPECT_EQ(eng::paths::writableDir(), root / "env") << "an empty path removes the override";

    for (const char* made : {"home/.local/share/windrise", "xdg/windrise", "env", "flag/deep"})
        EXPECT_TRUE(fs::is_directory(root / made)) << made;
}

TEST_F(WritableDir, AFolderThatCannotBeMadeIsReported) {
    // A regular file where a parent folder is needed makes creation fail, whatever the user's
    // permissions.
    std::ofstream(root / "file") << "in the way";
    eng::paths::setWritableDir(root / "file" / "windrise");
    std::string logged;
    auto old = eng::log::setSink([&](eng::log::Level, std::string_view text) { logged += text; });
    EXPECT_EQ(eng::paths::writableDir(), root / "file" / "windrise");
    // Put back before the check, because the sink writes to a local string that ends with this
    // test.
    eng::log::setSink(old);
    EXPECT_NE(logged.find("cannot be created"), std::string::npos) << logged;
}

}  // namespace
