/*
 * Covers the text side of VelaUtility: formatting pairs, splitting off trailing numbers, matching
 * ranges, handling code lists, drawing from random blocks and mapping the device language. The
 * random tests seed the shared generator first, and the language tests override a device setting
 * that their fixture clears again. Malformed input mostly yields a neutral result, while a broken
 * pattern throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Regex.h"
#include "engine/base/Rng.h"
#include "engine/platform/Device.h"
#include "game/core/VelaUtility.h"

namespace {

using game::VelaUtility;

TEST(VelaUtilityStrings, PairsAsText) {
    // The separator stands only between pairs, and an empty colour leaves out the tags altogether.
    std::vector<game::VelaStringIntPair> pairs = {{"gold", 5}, {"gem", -1}};
    EXPECT_EQ(VelaUtility::pairToText(pairs, "", ", "), "gold 5, gem -1");
    EXPECT_EQ(VelaUtility::pairToText(pairs, "yellow", "\n"),
              "gold <color=yellow>5</color>\ngem <color=yellow>-1</color>");
    EXPECT_EQ(VelaUtility::pairToText({}, "yellow", ", "), "");
}

TEST(VelaUtilityStrings, NumberedStringsSplitAtTheTrailingNumber) {
    struct Case {
        const char* text;
        const char* except;
        const char* prefix;
        int number;
    };
    // The second text is a regular expression whose match is removed before the split:
    // "stage3_copy" becomes "stage3", then "stage" and 3. Only the last run of digits counts, so
    // "a1b2" keeps its 1. No number gives -1, and so does one too large for int, though its digits
    // are still cut from the prefix.
    const Case cases[] = {
        {"slot12", "", "slot", 12},
        {"slot", "", "slot", -1},
        {"12", "", "", 12},
        {"a1b2", "", "a1b", 2},
        {"", "", "", -1},
        {"slot007", "", "slot", 7},
        {"stage3_copy", "_copy$", "stage", 3},
        {"bg(clone)4", R"(\(clone\))", "bg", 4},
        {"slot99999999999", "", "slot", -1},  // beyond int
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VelaUtility::getPreFixOfNumberdString(c.text, c.except), c.prefix) << c.text;
        EXPECT_EQ(VelaUtility::getPostFixOfNumberedString(c.text, c.except), c.number) << c.text;
    }
    EXPECT_THROW(VelaUtility::getPostFixOfNumberedString("slot1", "("), eng::RegexError);
}

TEST(VelaUtilityStrings, RangeItems) {
    struct Case {
        const char* range;
        int val;
        bool in;
    };
    // Items are separated by commas, and both bounds belong to the range. A leading dash means no
    // lower bound, so "-2" is everything up to 2 and not minus two. An item that cannot be read,
    // or runs backwards like "3-1", matches nothing, but the other items still count.
    const Case cases[] = {
        {"1-3,7", 7, true},  {"1-3,7", 2, true}, {"1-3,7", 4, false},
        {"-2", 3, false},    {"-2", 2, true},    {"-2", -50, true},
        {"5-", 5, true},     {"5-", 4, false},   {" 1 - 3 , 9", 3, true},
        {"", 0, false},      {"x,4", 4, true},   {"x", 0, false},
        {"1-2-3", 2, false}, {"-", 0, false},    {"3-1", 2, false},
        {"1.5-3", 2, false}, {",,,8,", 8, true}, {"99999999999", 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VelaUtility::isRangeIn(c.range, c.val), c.in) << c.range << " / " << c.val;
}

TEST(VelaUtilityStrings, CodeListsAndWholeWordRemoval) {
    // Commas, spaces and parentheses all merely separate codes, and empty pieces are dropped.
    EXPECT_EQ(VelaUtility::parseCodeStringToCodeList("a1, (b2 c3),d4()"),
              (std::vector<std::string>{"a1", "b2", "c3", "d4"}));
    EXPECT_TRUE(VelaUtility::parseCodeStringToCodeList(" ,() ").empty());

    // A match goes only when no word character touches it: the bare x is removed, while x_1 and x1
    // stay. The spaces around a removed code remain, hence the double space.
    const char* cases[][3] = {
        {"fire firewall fire", "fire", " firewall "},
        {"a.b axb a.b", "a.b", " axb "},  // the code is text, not a pattern
        {"x_1 x x1", "x", "x_1  x1"},
        {"wind", "", "wind"},
        {"(a) (a)b", "(a)", " (a)b"},
    };
    for (auto& c : cases)
        EXPECT_EQ(VelaUtility::removeCodeFromString(c[0], c[1]), c[2]) << c[0] << " - " << c[1];
}

TEST(VelaUtilityRandomBlock, EveryDrawIsOneOfTheAlternatives) {
    struct Case {
        const char* block;
        std::set<std::string> alternatives;
    };
    // A parenthesised group is a single alternative and keeps its parentheses when drawn.
    const Case cases[] = {
        {"[a, b, (c d)]", {"a", "b", "(c d)"}},
        {"[x, (a b), (c:1)]", {"x", "(a b)", "(c:1)"}},
        {"[(only)]", {"(only)"}},
        {"[solo]", {"solo"}},
    };
    // A fixed seed makes the run repeatable. With 200 draws from at most three alternatives, an
    // even choice would practically never miss one.
    eng::Rng::seedShared(1234);
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            auto pick = VelaUtility::selectFromRandomBlock(c.block);
            EXPECT_EQ(c.alternatives.count(pick), 1u) << c.block << " gave " << pick;
            seen.insert(pick);
        }
        EXPECT_EQ(seen, c.alternatives) << c.block;
    }
    EXPECT_EQ(VelaUtility::selectFromRandomBlock("[]"), "");
    EXPECT_EQ(VelaUtility::selectFromRandomBlock(""), "");
}

TEST(VelaUtilityRandomBlock, MarkupBlocksAreReplacedInnerFirst) {
    eng::Rng::seedShared(99);
    std::set<std::string> nested;
    for (int i = 0; i < 200; ++i) {
        // The inner [p, q] is reduced to one letter first, then the outer block chooses between
        // that letter and (r s).
        auto line = VelaUtility::parseMarkupStringToCodeString("A [x, y] B [[p, q], (r s)]");
        EXPECT_TRUE(line.rfind("A x B ", 0) == 0 || line.rfind("A y B ", 0) == 0) << line;
        // Both possible openings are six characters long, so the rest is just the outcome of the
        // nested block.
        nested.insert(line.substr(6));
    }
    EXPECT_EQ(nested, (std::set<std::string>{"p", "q", "(r s)"}));

    // Malformed markup stays as written.
    for (const char* text : {"[a, b", "a, b]", "[a-b]", "[]", "plain (text)", "[é, e]"}) {
        // An empty block is kept here, although selectFromRandomBlock turns the same "[]" into an
        // empty string.
        EXPECT_EQ(VelaUtility::parseMarkupStringToCodeString(text), text);
    }
}

class LocalLanguage : public ::testing::Test {
protected:
    // Removes the override, which would otherwise carry over into later tests in the process.
    void TearDown() override { eng::device::setSystemLanguage(std::nullopt); }
};

TEST_F(LocalLanguage, DeviceLanguagesMapToLocalizationCodes) {
    // The language part alone decides, with or without region and encoding. Both "id" and "in"
    // stand for Indonesian, and a language without an entry, like zh, falls back to english.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "france"}, {"de_DE", "german"},     {"id_ID", "indonesia"},  {"in", "indonesia"},
        {"ja_JP", "japanese"},     {"ko_KR", "korean"},     {"pt_BR", "portuguese"}, {"ru", "russian"},
        {"es_MX", "spanish"},      {"vi_VN", "vietnamese"}, {"en_GB", "english"},    {"zh_CN", "english"},
        {"C", "english"},
    };
    for (const auto& [locale, code] : cases) {
        eng::device::setSystemLanguage(locale);
        EXPECT_EQ(VelaUtility::GetLocalLanguage(), code) << locale;
    }
}

}  // namespace
