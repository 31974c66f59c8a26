/*
 * Checks number(), which turns a double, float or whole number into text by a pattern, and
 * composite(), which fills placeholders such as {0:D2} from a list of arguments. The number tables
 * hold rows of pattern, value and expected text that expectAll feeds through number(), so a
 * further case is just another row. Rounding works on the shortest decimal text of the value, with
 * halves going away from zero. Malformed patterns and placeholders must throw
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/Format.h"

namespace {

using eng::format::composite;
using eng::format::number;

struct DoubleCase {
    const char* pattern;
    double value;
    const char* expected;
};

// A template, so that the type of the value field picks the overload of number(): double rows and
// 64-bit integer rows run through the same loop without conversion.
template <class Cases>
void expectAll(const Cases& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(number(c.value, c.pattern), c.expected) << c.pattern << " with " << c.value;
    }
}

TEST(Format, CustomPatterns) {
    // A comma between digit places groups by thousands, while one right before the point or the
    // end divides by 1000. So "0," turns 1234567 into 1234.567 and then 1235, and "#,##0,,.0"
    // turns 1234567890 into 1234.56789 and then 1,234.6.
    const DoubleCase cases[] = {
        {"0.#", 1.5, "1.5"},
        {"0.#", 2.0, "2"},
        {"0.#", 1.96, "2"},
        {"0.#", 0.05, "0.1"},
        {"0.#", 1.45, "1.5"},  // rounded from the text 1.45, not from the binary 1.4499999...
        {"0.#", -0.05, "-0.1"},
        {"0.#", -0.04, "0"},  // rounds to zero: no minus sign
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 0.49, "0"},
        {"0.0", 999, "999.0"},
        {"0.0", 0.96, "1.0"},
        {"0.0", -0.01, "0.0"},
        {"0.0#", 1, "1.0"},
        {"0.0#", 1.256, "1.26"},
        {"0.##", 1.005, "1.01"},
        {"00", 7, "07"},
        {"00", 123, "123"},
        {"#,##0", 1234567.891, "1,234,568"},
        {"#,##0.00", 1234.5, "1,234.50"},
        {"0,000", 5, "0,005"},
        {"#", 0, ""},
        {"#.#", 0.4, ".4"},
        {".00", 12.345, "12.35"},
        {"00-00", 1234, "12-34"},
        {"0 m", 5.4, "5 m"},
        {"0'#'\\%", 5, "5#%"},
        {"0%", 0.256, "26%"},
        {"0,", 1234567, "1235"},
        {"#,##0,,.0", 1234567890, "1,234.6"},
        {"0.0,,", 1234567, "1234567.0"},  // commas after the point do nothing
        {"x0.0.0", 1.25, "x1.25"},        // a second point is dropped
    };
    expectAll(cases);
}

TEST(Format, StandardPatternsAndDefault) {
    // Without a precision, N and F give two decimals. The empty pattern gives the shortest text
    // that reads back as the same double, and changes to exponent form at 1E+15 and at 1E-05,
    // while 0.0001 stays plain.
    const DoubleCase cases[] = {
        {"N0", 1234567, "1,234,567"},
        {"N0", -1234567.5, "-1,234,568"},
        {"N0", 999.5, "1,000"},
        {"n0", 12, "12"},
        {"N", 1234.5, "1,234.50"},
        {"N0", -0.4, "0"},
        {"N0", 1e21, "1,000,000,000,000,000,000,000"},
        {"F1", 0.05, "0.1"},
        {"F1", 2.25, "2.3"},
        {"F1", -0.04, "0.0"},
        {"F2", 2.675, "2.68"},
        {"F0", 0.5, "1"},
        {"F", 1, "1.00"},
        {"F3", 1e-10, "0.000"},
        {"", 1.5, "1.5"},
        {"", -0.0, "0"},
        {"", 0.1 + 0.2, "0.30000000000000004"},
        {"", 123456789012345.0, "123456789012345"},
        {"", 1e15, "1E+15"},
        {"", 0.0001, "0.0001"},
        {"", 1e-5, "1E-05"},
        {"", -1.25e-300, "-1.25E-300"},
        {"0.#", std::nan(""), "NaN"},
        {"N0", std::numeric_limits<double>::infinity(), "Infinity"},
        {"", -std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    expectAll(cases);
}

TEST(Format, WholeNumbers) {
    // The value field is an integer so that the smallest 64-bit number arrives exactly. Its
    // magnitude, 9223372036854775808, is one more than the type can hold as a positive, so plain
    // negation would overflow.
    struct Case {
        const char* pattern;
        std::int64_t value;
        const char* expected;
    } cases[] = {
        {"D2", 5, "05"},
        {"D2", -5, "-05"},
        {"D", 0, "0"},
        {"d5", 123456, "123456"},
        {"N0", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"00", 7, "07"},
        {"0.#", 5, "5"},
        {"F1", 3, "3.0"},
        {"#,##0", 0, "0"},
        {"", -42, "-42"},
    };
    expectAll(cases);
    EXPECT_EQ(number(7, "00"), "07");
}

TEST(Format, FloatsUseTheirOwnShortestDigits) {
    // 0.35f is 0.3499999940... as a double; as a float its text is 0.35.
    EXPECT_EQ(number(0.35f, "0.#"), "0.4");
    EXPECT_EQ(number(1234.5f / 1000.0f, "0.#"), "1.2");
    EXPECT_EQ(number(0.1f, ""), "0.1");
    // Size alone does not decide the exponent form for floats: 1e7 gets it, but the larger
    // 12345678 has eight significant digits to show and stays plain.
    EXPECT_EQ(number(1e7f, ""), "1E+07");
    EXPECT_EQ(number(12345678.0f, ""), "12345678");
}

TEST(Format, BadPatternsThrow) {
    // In order: two unsupported letters, a precision that is too large, a section separator, an
    // exponent, a quote left open and a backslash with nothing after it.
    for (const char* bad : {"X2", "G", "N100", "0;(0)", "0.0E+0", "0 'm", "0\\"}) {
        EXPECT_THROW(number(1.5, bad), std::invalid_argument) << bad;
    }
    // D is for whole numbers; the same pattern is accepted above when the value is an integer.
    EXPECT_THROW(number(1.5, "D2"), std::invalid_argument);
    EXPECT_EQ(number(1.5, "0 Em"), "2 Em");  // a letter E not followed by a digit or sign is text
}

TEST(Format, Composite) {
    using eng::format::Arg;
    struct Case {
        const char* fmt;
        std::vector<Arg> args;
        const char* expected;
    };
    // A positive width pads on the left and a negative one on the right. A number pattern applied
    // to a text argument is ignored, and doubled braces stand for one literal brace.
    const Case cases[] = {
        {"{0:D2}:{1:D2}:{2:D2}", {std::int64_t{1}, std::int64_t{2}, std::int64_t{34}}, "01:02:34"},
        {"{0}:{1:00}:{2:00}", {std::int64_t{1}, std::int64_t{2}, 5.6}, "1:02:06"},
        {"{0:00}", {std::int64_t{7}}, "07"},
        {"{0} <color={1}>{2}</color>", {std::int64_t{5}, "red", "x"}, "5 <color=red>x</color>"},
        {"{0,5}|{1,-5}|", {std::int64_t{42}, "ab"}, "   42|ab   |"},
        {"{0,3}", {"\xC3\xA9"}, "  \xC3\xA9"},  // width counts characters, not bytes
        {"{0, 4 :0.0}", {1.25}, " 1.3"},
        {"{{{0}}}", {std::int64_t{1}}, "{1}"},
        {"{0:N0} coins", {1234.0}, "1,234 coins"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0:N0}", {"text"}, "text"},
        {"{0}", {2.5}, "2.5"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const auto& c : cases) {
        // composite takes an initializer list; spread the table's arguments into one.
        std::string got;
        // The length of an initializer list is fixed where it is written, so each argument count
        // needs a call of its own. The last branch reads three arguments, so a row must not have
        // more than that without a new case.
        switch (c.args.size()) {
            case 0:
                got = composite(c.fmt, {});
                break;
            case 1:
                got = composite(c.fmt, {c.args[0]});
                break;
            case 2:
                got = composite(c.fmt, {c.args[0], c.args[1]});
                break;
            default:
                got = composite(c.fmt, {c.args[0], c.args[1], c.args[2]});
                break;
        }
        EXPECT_EQ(got, c.expected) << c.fmt;
    }
}

TEST(Format, BadCompositeThrowsNamingTheProblem) {
    try {
        composite("x {1}", {std::int64_t{1}});
        // Reached only if composite returned normally.
        FAIL() << "expected invalid_argument";
    } catch (const std::invalid_argument& e) {
        // The position counts from zero and points at the opening brace: x is 0, the space is 1,
        // the brace is 2.
        EXPECT_STREQ(e.what(), "composite format \"x {1}\" at 2: placeholder {1} has no argument (1 given)");
    }
    // Two arguments are passed, so {0} and {1} are valid indexes and those strings fail for their
    // syntax or pattern instead of a missing argument.
    for (const char* bad :
         {"{", "}", "a } b", "{a}", "{0", "{0,}", "{0:N0", "{0,-}", "{0{1}}", "{1234567}", "{-1}", "{0:X}"}) {
        EXPECT_THROW(composite(bad, {std::int64_t{1}, std::int64_t{2}}), std::invalid_argument) << bad;
    }
}

}  // namespace
