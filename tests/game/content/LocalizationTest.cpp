// The comma-separated reader and the localization look-up with its fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/content/Csv.h"
#include "game/content/Localization.h"

namespace game {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Runs f and expects a DataError whose text holds `message`.
template <typename F>
void expectDataError(F f, const std::string& message) {
    // Only DataError is caught, so any other exception leaves the helper and fails the test. The
    // missing-error case is reported without stopping, which lets the remaining rows of a case
    // table still run.
    try {
        f();
        ADD_FAILURE() << "no error; expected " << message;
    } catch (const eng::DataError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

// Keeps the fields and drops the line numbers, so the expected values can be written as plain
// nested lists. The line numbers have a test of their own.
Fields fieldsOf(const std::string& text) {
    Fields out;
    for (const auto& row : csv::parse(text, "t.csv"))
        out.push_back(row.fields);
    return out;
}

TEST(CsvTest, QuotingFollowsTheCommaSeparatedStandard) {
    // A doubled quote inside a quoted field stands for one quote, and commas or line breaks inside
    // quotes belong to the field. Trailing commas count: "a,," gives three fields, two of them
    // empty. Empty lines give no row at all.
    const std::vector<std::pair<std::string, Fields>> cases = {
        {"a,b,c\n", {{"a", "b", "c"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},  // CRLF, no final line break
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
        {"k,\"two\nlines\"\nk2,v\n", {{"k", "two\nlines"}, {"k2", "v"}}},
        {"a,,\n", {{"a", "", ""}}},
        {"\"\",b\n", {{"", "b"}}},
        {"\xEF\xBB\xBFkey,v\n", {{"key", "v"}}},  // byte order mark
        {"a\n\n\nb\n", {{"a"}, {"b"}}},           // empty lines
        {"k,Tiếng Việt,한국어\n", {{"k", "Tiếng Việt", "한국어"}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fieldsOf(text), expected) << text;
}

TEST(CsvTest, RowsRememberTheLineTheyStartOn) {
    auto rows = csv::parse("a\n\"b\nc\"\nd\n", "t.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[2].line, 4);
}

TEST(CsvTest, MalformedTextNamesTheSourceAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\nb,\"never closed\n", "t.csv: line 2: a quoted field that is never closed"},
        {"\"ab\"c\n", "t.csv: line 1: text after the closing quote"},
        {"a\nab\"c\n", "t.csv: line 2: a quote inside a field"},
        {"a,\xC3\n", "t.csv: line 1: bytes that are not UTF-8"},
        {"ok\n\xED\xA0\x80\n", "t.csv: line 2: bytes that are not UTF-8"},  // a surrogate
        {"a\rb\n", "t.csv: line 1: a carriage return"},
    };
    for (const auto& [text, message] : cases)
        expectDataError([&] { csv::parse(text, "t.csv"); }, message);
}

TEST(LocalizationTest, SheetsWithoutTheirShapeAreRefusedWithTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name,english\n", "line 1: the first column of the header must be \"key\""},
        {"key,korean\n", "line 1: no \"english\" column"},
        {"key,english,english\n", "line 1: language \"english\" appears twice"},
        {"key,english\na,A\na,B\n", "line 3: key \"a\" appears twice"},
        {"key,english\n,A\n", "line 2: a row without a key"},
        {"key,english,korean\na,A\n", "line 2: 2 fields where the header has 3"},
        {"", "line 1: the first column"},
    };
    for (const auto& [text, message] : cases)
        expectDataError([&] { Localization::parse(text, "s.csv"); }, "s.csv: " + message);
}

// Captures the log around a small sheet whose gaps are deliberate: "bye" has only English, "blank"
// has no text in any language, and "broken" asks for an argument that its test does not supply.
class LookUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ =
            eng::log::setSink([this](eng::log::Level, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override { eng::log::setSink(previous_); }

    // Member initialisers run before SetUp, so anything logged while this sheet is parsed does not
    // reach log_, and the tests can count lines from zero.
    Localization sheet_ = Localization::parse(
        "key,english,france,korean\n"
        "hello,Hello,Bonjour,안녕\n"
        "bye,Bye,,\n"
        "blank,,,\n"
        "fmt,\"{0} of {1}\",\"{0} sur {1}\",\n"
        "broken,Score {2},,\n",
        "s.csv");
    std::vector<std::string> log_;
    eng::log::Sink previous_;
};

TEST_F(LookUpTest, CurrentLanguageThenEnglishThenTheKey) {
    EXPECT_EQ(sheet_.get("hello"), "Hello");
    sheet_.setLanguage("korean");
    EXPECT_EQ(sheet_.get("hello"), "안녕");
    EXPECT_EQ(sheet_.get("bye"), "Bye");  // empty cell: English
    sheet_.setLanguage("german");         // no column: English
    EXPECT_EQ(sheet_.get("hello"), "Hello");
    sheet_.setLanguage("french");  // the options screen's code for the france column
    EXPECT_EQ(sheet_.get("hello"), "Bonjour");
    // The code is kept as it was set, although the texts come from the column named france.
    EXPECT_EQ(sheet_.language(), "french");

    // Falling back to English is silent, even for a language without a column. Only a key that
    // ends up showing itself is logged.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(sheet_.get("nowhere"), "nowhere");
    EXPECT_EQ(sheet_.get("blank"), "blank");  // a key without any text shows the key too
    EXPECT_EQ(sheet_.get("nowhere"), "nowhere");
    // The set is in alphabetical order, while the log follows the order of the look-ups, so
    // "nowhere" is the first line there.
    EXPECT_EQ(sheet_.missingKeys(), (std::set<std::string>{"blank", "nowhere"}));
    ASSERT_EQ(log_.size(), 2u);  // once per key
    EXPECT_NE(log_[0].find("\"nowhere\""), std::string::npos);
}

TEST_F(LookUpTest, SettingTheLanguageTellsTheSubscribers) {
    std::vector<std::string> heard;
    // The subscriber reads a text inside the callback, so the new language must already be in
    // force when subscribers are told. Were they told first, the first entry would be "Hello".
    sheet_.OnLanguageChange.OnAction(VelaCallback<>::closure([&] { heard.push_back(sheet_.get("hello")); }));
    sheet_.setLanguage("korean");
    sheet_.setLanguage("france");
    EXPECT_EQ(heard, (std::vector<std::string>{"안녕", "Bonjour"}));
}

TEST(LocalizationSharedTest, LoadingTheSheetKeepsTheLanguageAndTellsTheSubscribers) {
    // The shared table outlives this test, so whatever is changed on it has to be undone below:
    // the subscription and the language.
    auto& table = Localization::shared();
    table.setLanguage("german");
    int told = 0;
    auto cb = VelaCallback<>::closure([&] { ++told; });
    // Subscribing after setLanguage keeps that change out of the count, so the single call comes
    // from loadShared.
    table.OnLanguageChange.OnAction(cb);
    Localization::loadShared();
    // The callback refers to the local counter and must be removed before the test returns, or a
    // later language change would write to a dead variable.
    table.OnLanguageChange.removeOnAction(cb);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(table.language(), "german");
    EXPECT_EQ(table.get("exitGame"), "Spiel beenden");
    table.setLanguage(Localization::kEnglish);
}

TEST_F(LookUpTest, FormatsFillTheArgumentsAndABrokenFormatShowsItsText) {
    EXPECT_EQ(sheet_.format("fmt", {std::int64_t{3}, std::int64_t{10}}), "3 of 10");
    sheet_.setLanguage("france");
    EXPECT_EQ(sheet_.format("fmt", {std::int64_t{3}, std::int64_t{10}}), "3 sur 10");
    // One argument fills only {0}, so {2} has nothing to take. The unformatted text is returned
    // and the key is logged, instead of an error reaching the caller.
    EXPECT_EQ(sheet_.format("broken", {std::int64_t{1}}), "Score {2}");
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("\"broken\""), std::string::npos);
}

TEST(LocalizationFileTest, TheGameSheetHasEveryLanguageAndEnglishForEveryKey) {
    // This reads the real game data, so the test also guards edits to the sheet: a new key without
    // English text fails here with its name.
    Localization sheet = Localization::load(eng::paths::dataDir() / "loc" / "strings.csv");
    EXPECT_EQ(sheet.languages(),
              (std::vector<std::string>{"english", "france", "german", "indonesia", "japanese", "korean",
                                        "portuguese", "russian", "spanish", "vietnamese"}));
    for (const auto& key : sheet.keys())
        EXPECT_FALSE(sheet.text(key, "english").empty()) << key;
    // The text holds a comma, so it would split into two fields without its quotes. get leaves {0}
    // unfilled; only format puts arguments in.
    EXPECT_EQ(sheet.get("turnMsg"), "Player {0}, your turn");  // a quoted cell
}

TEST(LocalizationFileTest, AMissingFileIsADataError) {
    // The file failure arrives as the same error type as malformed content, so a caller can handle
    // both in one place.
    EXPECT_THROW(Localization::load("/nonexistent/strings.csv"), eng::DataError);
}

}  // namespace
}  // namespace game
