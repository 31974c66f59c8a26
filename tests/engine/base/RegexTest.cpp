/*
 * Runs small patterns over short subjects and compares exact results, from single matches to
 * replacing, splitting and error reports. Matching goes by whole UTF-8 characters, while positions
 * and lengths count bytes. The replace and split checks rest on the same sequence of matches that
 * the empty-match table pins down, so a change in how a search advances shows up in several tests.
 * Bad patterns and searches that give up both surface as RegexError.
 */
#include <gtest/gtest.h>

#include "engine/base/Regex.h"

namespace {

using eng::Regex;
using eng::RegexError;

TEST(Regex, LookBehindFindsTheValueAfterAKey) {
    // The \b rules out xtime="1": there is no word boundary between x and t, so the search goes on
    // to the real time attribute.
    Regex attr(R"((?<=\btime=")[^"]*)");
    auto m = attr.match(R"(<answer xtime="1" time="1709210096000123" zone="0"/>)");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->value, "1709210096000123");

    Regex json(R"((?<="time":)[0-9]+)");
    EXPECT_EQ(json.match(R"({"id":3,"time":1234})")->value, "1234");
    EXPECT_FALSE(json.isMatch(R"({"time": "x"})"));
    // Look-behind sees the text before the start offset.
    EXPECT_EQ(Regex("(?<=a)b").match("ab", 1)->position, 1u);
    // A start offset past the end of the two-byte subject gives no match, not an error.
    EXPECT_FALSE(Regex("b").match("ab", 3));
}

TEST(Regex, GroupsTellEmptyFromAbsent) {
    auto m = Regex(R"((\w+)@(\w*)(\.com)?)").match("mail ann@ now");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->position, 5u);
    EXPECT_EQ(m->length, 4u);
    // The list has an entry for each group of the pattern, even one that took no part, and leaves
    // out the whole match: groups[0] is what $1 means.
    ASSERT_EQ(m->groups.size(), 3u);
    EXPECT_EQ(m->groups[0], "ann");
    EXPECT_EQ(m->groups[1], "");
    EXPECT_EQ(m->groups[2], std::nullopt);
}

TEST(Regex, OptionsAndUtf8) {
    EXPECT_TRUE(Regex("abc", {.ignoreCase = true}).isMatch("xABCx"));
    EXPECT_TRUE(Regex("\xC3\xA9", {.ignoreCase = true}).isMatch("\xC3\x89"));  // é and É
    EXPECT_FALSE(Regex("^b").isMatch("a\nb"));
    EXPECT_TRUE(Regex("^b", {.multiline = true}).isMatch("a\nb"));
    // The dot takes é as one character, yet the length counts its two bytes.
    EXPECT_EQ(Regex(".").match("\xC3\xA9")->length, 2u);
    // Bytes that are not UTF-8 never match but do not stop the search.
    EXPECT_EQ(Regex("[0-9]+")
                  .match("\xFF\xFE"
                         "12\xC3")
                  ->value,
              "12");
}

TEST(Regex, EmptyMatchesAdvanceOneCharacter) {
    struct Case {
        const char* pattern;
        const char* subject;
        std::vector<std::size_t> positions;
    } cases[] = {
        {"a*", "abc", {0, 1, 2, 3}},
        {"x*", "h\xC3\xA9!", {0, 1, 3, 4}},  // never inside the two bytes of é
        {"", "", {0}},
        {"\\b", "ab cd", {0, 2, 3, 5}},
        {"(?=b)", "abab", {1, 3}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> got;
        for (const auto& m : Regex(c.pattern).matches(c.subject))
            got.push_back(m.position);
        EXPECT_EQ(got, c.positions) << c.pattern << " in " << c.subject;
    }
    // x* matches empty at 0, 1, 2 and 3, which puts four dashes around three characters.
    EXPECT_EQ(Regex("x*").replace("abc", "-"), "-a-b-c-");
    // Empty matches at 0, 1, 2 and 3 cut the text into five pieces, the first and last of them
    // empty.
    EXPECT_EQ(Regex("").split("abc"), (std::vector<std::string>{"", "a", "b", "c", ""}));
}

TEST(Regex, ReplaceWithGroupReferences) {
    // $$ stands for one dollar sign, a group that took no part inserts nothing, and a $ that
    // starts no reference stays as written.
    struct Case {
        const char* pattern;
        const char* subject;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {R"((\w+)@(\w+))", "ann@home bob@work", "$2/$1", "home/ann work/bob"},
        {R"((\w+)@(\w+))", "ann@home", "[$0]", "[ann@home]"},
        {R"((\d))", "a1", "$$1", "a$1"},
        {R"((\d))", "a1", "$10", "a10"},  // no group 10: group 1, then "0"
        {R"((a)(b)(c)(d)(e)(f)(g)(h)(i)(j))", "abcdefghij", "$10", "j"},
        {R"((\d)|x)", "x", "<$1>", "<>"},
        {R"(\d)", "a1", "$x $", "a$x $"},
        {R"(\s+)", "no match here?", "_", "no_match_here?"},
        {R"(z)", "none", "_", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Regex(c.pattern).replace(c.subject, c.replacement), c.expected)
            << c.pattern << " -> " << c.replacement;
    }
    auto doubled = Regex(R"(\d+)").replace("3 apples, 12 pears", [](const eng::RegexMatch& m) {
        return std::to_string(std::stoi(m.value) * 2);
    });
    EXPECT_EQ(doubled, "6 apples, 24 pears");
}

TEST(Regex, SplitLeavesCapturesOut) {
    EXPECT_EQ(Regex(R"(,\s*)").split("a, b,,c"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(Regex("(,)").split("a,b"), (std::vector<std::string>{"a", "b"}));
    // An empty subject still yields one empty piece, never an empty list.
    EXPECT_EQ(Regex(",").split(""), (std::vector<std::string>{""}));
}

TEST(Regex, BadPatternsReportPcreMessageAndOffset) {
    for (const char* bad : {"(ab", "[z-a]", "(?<=a+)b", "x{3,1}", "\\", "\xFF"}) {
        try {
            Regex r(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const RegexError& e) {
            EXPECT_NE(std::string(e.what()).find("at offset"), std::string::npos) << e.what();
        }
    }
    try {
        // The loop above already requires this pattern to throw; here the full wording is fixed.
        // Offset 3 is the end of the three-byte pattern.
        Regex r("(ab");
    } catch (const RegexError& e) {
        EXPECT_STREQ(e.what(), "regex \"(ab\": missing closing parenthesis at offset 3");
    }
}

TEST(Regex, RunawayBacktrackingAndMovedFromObjectsThrow) {
    // The nested repeats can divide forty a's in 2^39 ways, and none reaches the end because of
    // the b. Giving up must throw, since false would claim that the whole search was done.
    EXPECT_THROW(Regex("(a+)+$").isMatch(std::string(40, 'a') + "b"), RegexError);

    Regex a("x");
    Regex b(std::move(a));
    EXPECT_TRUE(b.isMatch("x"));
    EXPECT_EQ(b.pattern(), "x");
    EXPECT_THROW(a.isMatch("x"), RegexError);  // NOLINT(bugprone-use-after-move)
}

}  // namespace
