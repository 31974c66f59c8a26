/*
 * Checks loading of files below a root folder as text, bytes, JSON or a type with its own parser.
 * A path is checked and normalised, looked up in the cache for that kind, and read and parsed only
 * if it is not there. A failure gives an empty result and a log line and leaves the cache as it
 * was. The tests read that log through LogCapture and compare pointers to tell a cached object
 * from a newly parsed one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/base/Errors.h"
#include "engine/store/Resources.h"

namespace {

namespace fs = std::filesystem;
using testing_store::LogCapture;
using testing_store::TempDir;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("loc/strings.csv", "\xEF\xBB\xBFkey,en\nexitGame,Exit\n");
        // The length is needed because the first byte is NUL, which would end a plain string at
        // once.
        write("data/userData", std::string("\x00\x01\xFF", 3));
        write("config.json", R"({"a": [1, 2]})");
        write("broken.json", "{ not json");
        write("empty.txt", "");
        // Lands beside the root, not in it. The file must really exist, or a refused path would
        // look the same as a missing file.
        write("../outside.txt", "secret");
    }
    void write(const std::string& name, const std::string& bytes) {
        fs::path file = dir / ("root/" + name);
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    TempDir dir;
    eng::Resources res{dir / "root"};
};

TEST_F(ResourcesTest, LoadsTextBytesAndJson) {
    auto text = res.loadText("loc/strings.csv");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "key,en\nexitGame,Exit\n") << "the byte-order mark is dropped";
    auto bytes = res.loadBytes("data/userData");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xFF}));
    auto json = res.loadJson("config.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->at("a").at(1), 2);
    auto empty = res.loadText("empty.txt");
    ASSERT_TRUE(empty) << "an empty file is a file";
    EXPECT_EQ(*empty, "");
}

TEST_F(ResourcesTest, CachesUntilUnloaded) {
    auto first = res.loadJson("config.json");
    EXPECT_EQ(res.loadJson("./config.json"), first) << "the same object, parsed once";
    auto csv = res.loadText("loc//strings.csv");
    EXPECT_EQ(res.loadText("loc/./strings.csv"), csv);
    // The types differ, so the addresses are compared as plain pointers. The bytes are held by
    // nobody after this statement but stay cached.
    EXPECT_NE(static_cast<const void*>(res.loadBytes("loc/strings.csv").get()),
              static_cast<const void*>(csv.get()))
        << "each kind of resource is cached on its own";

    // Changing the file does not touch the cache; the new contents appear only after unloadAll
    // below.
    write("config.json", R"({"a": "changed"})");
    EXPECT_EQ(res.loadJson("config.json"), first) << "still cached";

    csv.reset();
    EXPECT_EQ(res.unloadUnusedAssets(), 2u) << "the text and the bytes were unused; the JSON is held";
    EXPECT_EQ(res.loadJson("config.json"), first);

    res.unloadAll();
    EXPECT_EQ(res.cachedCount(), 0u);
    auto fresh = res.loadJson("config.json");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->at("a"), "changed");
    EXPECT_EQ(first->at("a").at(0), 1) << "a holder keeps its object after unloading";
}

TEST_F(ResourcesTest, MissingAndBrokenFilesGiveEmptyResultsAndALogLine) {
    LogCapture log;
    EXPECT_FALSE(res.loadText("loc/missing.csv"));
    EXPECT_TRUE(log.saw("loc/missing.csv not found"));
    EXPECT_FALSE(res.loadBytes("loc")) << "a folder is no file";
    EXPECT_FALSE(res.loadJson("broken.json"));
    EXPECT_TRUE(log.saw("broken.json cannot be loaded: not valid JSON"));
    EXPECT_EQ(res.cachedCount(), 0u) << "failures are not cached";

    // A root that does not exist is accepted here, and the loads from it come back empty.
    eng::Resources nowhere(dir / "no such folder");
    EXPECT_FALSE(nowhere.loadText("loc/strings.csv"));
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheDataFolder) {
    ASSERT_TRUE(fs::exists(dir / "outside.txt"));
    // The path "loc/../strings.csv" would end inside the root and is refused all the same. The
    // last path has a NUL after "config.json", where a C file call would stop reading and open
    // that file.
    const std::pair<std::string, std::string> refused[] = {
        {"../outside.txt", "climbs out"},
        {"loc/../../outside.txt", "climbs out"},
        {"loc/../strings.csv", "climbs out"},
        {(dir / "outside.txt").string(), "absolute"},
        {"/etc/passwd", "absolute"},
        {"", "empty"},
        {".", "names a folder"},
        {"loc/", "names a folder"},
        {std::string("config.json\0../x", 16), "NUL"},
    };
    for (const auto& [path, reason] : refused) {
        // A new capture for each path, so a line logged for an earlier one cannot pass the checks.
        LogCapture log;
        EXPECT_FALSE(res.loadText(path)) << path;
        EXPECT_TRUE(log.saw("refused")) << path;
        EXPECT_TRUE(log.saw(reason)) << path << ": " << (log.lines.empty() ? "" : log.lines[0]);
    }
}

TEST_F(ResourcesTest, OtherKindsUseTheirOwnParser) {
    auto parseCount = 0;
    auto lines = [&](const std::string& text) {
        ++parseCount;
        // An exception from the parser becomes an empty result, and its message goes into the log
        // line checked at the end.
        if (text.find(',') == std::string::npos) throw eng::DataError("no columns");
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    auto n = res.load<int>("loc/strings.csv", lines);
    ASSERT_TRUE(n);
    // The file has a header line and one row, so two line ends are counted.
    EXPECT_EQ(*n, 2);
    EXPECT_EQ(res.load<int>("loc/strings.csv", lines), n);
    EXPECT_EQ(parseCount, 1);

    LogCapture log;
    // The empty file is found and read, but it has no comma, so the parser itself refuses it.
    EXPECT_FALSE(res.load<int>("empty.txt", lines));
    EXPECT_TRUE(log.saw("empty.txt cannot be loaded: no columns"));
}

}  // namespace
