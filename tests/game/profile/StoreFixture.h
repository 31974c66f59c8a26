/*
 * Keeps the profile tests apart from each other and gives them tools to fill a store and look into
 * it. The file manager's settings are static and would carry over between tests, so
 * useFreshFileStore resets them before StoreTest starts to collect log lines. A test then builds a
 * record with record or profileRecord, puts it in place with write, and searches the folders or
 * the log afterwards. The folder helpers work only after SetUp, which creates the root and clears
 * their settings.
 */
#pragma once
// A file store of its own for each test: fresh writable, internal and default-copy folders under
// the temporary folder, an empty cache, and the engine log captured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"

namespace profiletest {

namespace fs = std::filesystem;

// The file store over `writable`, with the platform's internal folder, the built default
// copies, the configured cipher, no userID and an empty cache.
inline void useFreshFileStore(const fs::path& writable) {
    eng::paths::setWritableDir(writable);
    game::VelaFileManager::setInternalDir({});
    game::VelaFileManager::setDefaultCopyDir({});
    game::VelaFileManager::setCipher(std::nullopt);
    game::VelaFileManager::userID.clear();
    game::VelaFileManager::ClearCache();
    // Runs again for each test, so registering the same types repeatedly has to be harmless.
    game::VelaFileManager::RegisterStoredTypes();
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Together with the process id this gives each test its own folder, for example
        // vela-profile-4242-0 and then vela-profile-4242-1, even when several test programs run at
        // once.
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() /
               ("vela-profile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder behind.
        fs::remove_all(root);
        fs::create_directories(writable());
        useFreshFileStore(writable());
        // The sink captures this fixture, so it must be replaced before the fixture ends; TearDown
        // does that first.
        previousSink =
            eng::log::setSink([this](eng::log::Level, std::string_view text) { logged.emplace_back(text); });
    }
    void TearDown() override {
        eng::log::setSink(previousSink);
        game::VelaFileManager::ClearCache();
        game::VelaFileManager::setInternalDir({});
        game::VelaFileManager::setDefaultCopyDir({});
        eng::paths::setWritableDir({});
        // With an error code a failed clean-up does not throw and so does not fail the test.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path writable() const { return root / "writable"; }
    fs::path stored(const std::string& name = "userData") const { return writable() / (name + ".bytes"); }
    // Appends to the full name, giving userData.bytes.backup; replacing the extension would lose
    // ".bytes".
    fs::path backupOf(const fs::path& file) const { return fs::path(file.string() + ".backup"); }

    // Uses a folder of the test's own for the default copies.
    fs::path useOwnDefaultCopies() {
        fs::path dir = root / "defaults";
        fs::create_directories(dir);
        game::VelaFileManager::setDefaultCopyDir(dir);
        return dir;
    }
    // A second folder as the internal folder.
    fs::path useInternalFolder() {
        fs::path dir = root / "internal";
        fs::create_directories(dir);
        game::VelaFileManager::setInternalDir(dir);
        return dir;
    }

    static std::shared_ptr<game::VelaFileData> record(
        eng::StreamObject body, const std::string& version = "1.0",
        game::VelaFileVersionControlType kind = game::VelaFileVersionControlType::noControl) {
        return std::make_shared<game::VelaFileData>(game::VelaFileVersion::Parse(version), "test", kind,
                                                    std::move(body));
    }
    static std::shared_ptr<game::VelaFileData> profileRecord(int coins, int bestScore = 0) {
        auto user = std::make_shared<game::UserData>();
        user->coinNum = coins;
        // A score is stored as one season with one round, so the total equals bestScore. With 0
        // the season list is left as a new profile has it.
        if (bestScore > 0) {
            user->recordData.singleSeasonInfo.resize(1);
            user->recordData.singleSeasonInfo[0].roundInfo.resize(1);
            user->recordData.singleSeasonInfo[0].roundInfo[0].bestScore = bestScore;
        }
        return record(eng::StreamObject(user));
    }
    static void write(const fs::path& file, game::VelaFileData& data) {
        auto written = game::VelaFileManager::writeVelaFileData(file, data);
        // ASSERT_TRUE needs a void function and leaves only this helper, so the calling test goes
        // on after a failed write.
        ASSERT_TRUE(written.ok()) << written.error();
    }
    // The files of the folder whose name holds `part`.
    static std::vector<fs::path> filesNamed(const fs::path& dir, const std::string& part) {
        std::vector<fs::path> found;
        // Looks at this folder only, not below it, and in no defined order, so callers should not
        // rely on the first match.
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(part) != std::string::npos)
                found.push_back(entry.path());
        return found;
    }
    static std::vector<fs::path> brokenFiles(const fs::path& dir) { return filesNamed(dir, ".broken-"); }
    bool loggedSomething(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path root;
    std::vector<std::string> logged;
    eng::log::Sink previousSink;
};

}  // namespace profiletest
