/*
 * Checks that configuration values are looked up by JSON pointer with a fallback, and that text
 * unfit to be a configuration ends in a DataError naming its source.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Config.h"
#include "engine/base/Errors.h"

namespace {

TEST(Config, ReadsValuesByPointerWithDefaults) {
    eng::Config c(nlohmann::json::parse(R"({"a": {"b": ["x", "y"]}, "n": 3})"));
    EXPECT_EQ(c.getString("/a/b/1"), "y");
    // A missing index and a value of another type both give the fallback: the array ends at index
    // 1, and "n" holds a number.
    EXPECT_EQ(c.getString("/a/b/5", "none"), "none");
    EXPECT_EQ(c.getString("/n", "not text"), "not text");
    EXPECT_EQ(c.getNumber("/n"), 3.0);
    EXPECT_EQ(c.find("no-leading-slash"), nullptr);
}

TEST(Config, BadFileIsAnErrorNamingIt) {
    auto file = std::filesystem::temp_directory_path() / "vela-config-test.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before load
    // reads it.
    std::ofstream(file) << "{ not json";
    try {
        eng::Config::load(file);
        FAIL() << "expected DataError";
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("vela-config-test.json"), std::string::npos);
    }
    std::filesystem::remove(file);
}

TEST(Config, TextIsParsedWithItsNameInErrors) {
    EXPECT_EQ(eng::Config::parse(R"({"a": [1]})", "override").getNumber("/a/0"), 1.0);
    // The array and the string are valid JSON but not objects, and the last text has content after
    // a complete object.
    for (const char* text : {"", "{ not json", "[1, 2]", "\"text\"", "{} {}"}) {
        try {
            eng::Config::parse(text, "override");
            ADD_FAILURE() << "expected DataError for " << text;
        } catch (const eng::DataError& e) {
            // rfind with position 0 matches at the start alone, so the name must be a prefix.
            EXPECT_EQ(std::string(e.what()).rfind("override: ", 0), 0u) << e.what();
        }
    }
}

TEST(Config, TheShippedConfigurationLoads) {
    EXPECT_TRUE(eng::Config::shared().root().is_object());
    EXPECT_NE(eng::Config::shared().find("/gamesService/leaderboards"), nullptr);
}

}  // namespace
