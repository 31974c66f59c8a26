/*
 * Numbers become text by way of one decimal form: number() turns a double, float or integer into a
 * Decimal, and formatDecimal() hands it to general(), standard() or custom() according to the
 * pattern. Rounding, scaling, padding and grouping all work on digit characters, so no step after
 * the conversion adds a binary rounding error. composite() walks a format string, calls number()
 * for numeric arguments and pads the result. Calls share no state, and a pattern that cannot be
 * read ends in std::invalid_argument.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace eng::format {

namespace {

// |value| = 0.d1 d2 d3 ... × 10^point: `digits` holds the significant digits without leading or
// trailing zeros (empty for zero) and `point` how many of them stand before the decimal point.
struct Decimal {
    bool negative = false;
    std::string digits;
    // May be negative or larger than the digit count: 0.05 is "5" with point -1, and 1500 is "15"
    // with point 4.
    int point = 0;
};

// Restores the Decimal rule after digits were set or changed. Trailing zeros go without touching
// the point, while each leading zero removed lowers it by one: "0050" with point 4 becomes "5"
// with point 2, still 50. Zero ends as no digits and point 0.
void trim(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
}

// The shortest decimal text that reads back as the same double (or float), as digits.
template <class T>
Decimal shortest(T value) {
    // Ample for the shortest scientific form (sign, at most 17 digits, point, exponent), so the
    // error code of to_chars is not looked at.
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.digits += *p;
    }
    int exponent = 0;
    if (p < end) {
        ++p;  // 'e'
        // from_chars accepts a minus sign but not a plus, so the plus has to be stepped over.
        if (p < end && *p == '+') ++p;
        std::from_chars(p, end, exponent);
    }
    // Scientific text has one digit before the point, Decimal has none, hence the one: 1.5e+03
    // gives digits "15" and point 4.
    d.point = exponent + 1;
    trim(d);
    return d;
}

Decimal fromInteger(std::int64_t value) {
    // Through unsigned, so the most negative value has a magnitude.
    std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    // Before trimming, every digit stands before the point. trim() then shortens 1500 to "15" but
    // leaves point at 4.
    Decimal d{value < 0, std::string(buf, end), static_cast<int>(end - buf)};
    trim(d);
    return d;
}

// Rounds half away from zero to `decimals` digits after the point.
void roundTo(Decimal& d, int decimals) {
    // How many digits survive. When that covers all of them, zero included, there is nothing to
    // round, and past this check digits[keep] exists unless keep is negative.
    long keep = static_cast<long>(d.point) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first dropped place is then a zero in front of the digits, so the value rounds to zero:
    // 0.005 to one decimal has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // With keep at 0 the first digit alone decides: 0.05 to one decimal drops its '5', rounds up
    // from no digits at all and becomes "1" with point 0, which is 0.1.
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through trailing nines. When all are nines a new leading digit is needed and the
        // point moves: 9.96 to one decimal goes from "99" to "100" with point 2, which trims to
        // "1", that is 10.
        auto i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    trim(d);
}

bool isZero(const Decimal& d) {
    return d.digits.empty();
}

std::string sign(const Decimal& d) {
    // The flag survives rounding to zero, so it is checked together with the digits: -0.04 with
    // "0.0" is written "0.0".
    return d.negative && !isZero(d) ? "-" : "";
}

// The digits before the point ("" below one).
std::string integerDigits(const Decimal& d) {
    if (d.point <= 0) return "";
    auto n = static_cast<std::size_t>(d.point);
    std::string s = d.digits.substr(0, n);
    // Puts back the trailing zeros a Decimal leaves out: "15" with point 4 gives "1500".
    s.resize(n, '0');
    return s;
}

// `count` digits after the point.
std::string fractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Negative while still in the zeros between the point and the first digit: 0.05 with count
        // 2 reads places -1 and 0 and gives "05".
        long index = static_cast<long>(d.point) + i;
        s += index >= 0 && index < static_cast<long>(d.digits.size())
                 ? d.digits[static_cast<std::size_t>(index)]
                 : '0';
    }
    return s;
}

std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        // Commas depend on the digits still to come, so "1234567" gets one with 6 left and one
        // with 3 left.
        std::size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string padLeft(std::string s, std::size_t width) {
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

enum class Source { Integer, Double, Float };

// The text of an empty pattern: fixed notation, or scientific ("1E+15", "1E-05") for very large
// and very small values, as .NET writes a double or float by default.
std::string general(const Decimal& d, Source source) {
    // Must come first, as the scientific branch reads digits[0].
    if (isZero(d)) return "0";
    int precision = source == Source::Float ? 7 : 15;
    // A value with more digits than the precision stays in fixed notation as long as all its
    // digits stand before the point. For a double with one digit, 1E+14 has point 15 and is
    // written out, while 1E+15 has point 16 and is not. At the small end 0.0001 has point -3 and
    // stays fixed.
    int threshold = std::max(static_cast<int>(d.digits.size()), precision);
    std::string out = sign(d);
    if (source != Source::Integer && (d.point > threshold || d.point < -3)) {
        out += d.digits[0];
        // Appended, not "." + text: g++ 12 at -O3 warns falsely (-Wrestrict) on that form.
        if (d.digits.size() > 1) out.append(1, '.').append(d.digits, 1);
        int exponent = d.point - 1;
        out += exponent < 0 ? "E-" : "E+";
        return out + padLeft(std::to_string(std::abs(exponent)), 2);
    }
    std::string whole = integerDigits(d);
    out += whole.empty() ? "0" : whole;
    // Negative when the integer part ends in zeros: 1500 gives 2 - 4 = -2 and no point is written.
    int decimals = static_cast<int>(d.digits.size()) - d.point;
    if (decimals > 0) out.append(1, '.').append(fractionDigits(d, decimals));
    return out;
}

// "N", "F" and "D" with their precision; nothing for a custom pattern.
struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// One letter followed by nothing but digits is a standard format; other texts return nothing and
// are read as custom. So "kg" is custom, while "x" or "x5" throws.
std::optional<Standard> parseStandard(std::string_view pattern) {
    if (pattern.empty() || !std::isalpha(static_cast<unsigned char>(pattern[0]))) return std::nullopt;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(pattern[i]))) return std::nullopt;
    }
    Standard s{static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0]))), -1};
    if (s.letter != 'N' && s.letter != 'F' && s.letter != 'D') {
        throw std::invalid_argument("number format \"" + std::string(pattern) + "\" is not supported");
    }
    if (pattern.size() > 1) {
        // Leaves at most two digits, so stoi cannot overflow.
        if (pattern.size() > 3) {
            throw std::invalid_argument("number format \"" + std::string(pattern) + "\": precision above 99");
        }
        s.precision = std::stoi(std::string(pattern.substr(1)));
    }
    return s;
}

std::string standard(Decimal d, Standard s, Source source, std::string_view pattern) {
    if (s.letter == 'D') {
        if (source != Source::Integer) {
            throw std::invalid_argument("number format \"" + std::string(pattern) +
                                        "\" needs a whole number");
        }
        // The minimum of one digit is what writes zero, whose integer digits are empty. The sign
        // stays outside the padding: -5 with "D3" is "-005".
        return sign(d) + padLeft(integerDigits(d), static_cast<std::size_t>(std::max(s.precision, 1)));
    }
    int decimals = s.precision < 0 ? 2 : s.precision;
    // Rounding has to come before the integer digits and the sign are read, since a carry can add
    // a digit and a small value can become zero: 999.995 with "N2" is "1,000.00".
    roundTo(d, decimals);
    std::string whole = integerDigits(d);
    if (whole.empty()) whole.assign(1, '0');
    std::string out = sign(d) + (s.letter == 'N' ? grouped(whole) : whole);
    if (decimals > 0) out.append(1, '.').append(fractionDigits(d, decimals));
    return out;
}

// --- custom patterns ---

struct Token {
    enum Kind { Zero, Hash, Point, Comma, Scale, Literal } kind;
    std::string text;  // Literal and Scale: what is written
    int scale = 0;     // Scale: powers of ten the value is multiplied by
};

// Works byte by byte. A character of several UTF-8 bytes becomes several literals, which join up
// again when written in order.
std::vector<Token> tokenize(std::string_view pattern) {
    auto bad = [&](const std::string& why) {
        return std::invalid_argument("number format \"" + std::string(pattern) + "\": " + why);
    };
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        switch (c) {
            case '0':
                tokens.push_back({Token::Zero, {}});
                break;
            case '#':
                tokens.push_back({Token::Hash, {}});
                break;
            case '.':
                tokens.push_back({Token::Point, {}});
                break;
            case ',':
                tokens.push_back({Token::Comma, {}});
                break;
            case '%':
                tokens.push_back({Token::Scale, "%", 2});
                break;
            case ';':
                throw bad("sections (';') are not supported");
            case '\\':
                if (++i == pattern.size()) throw bad("ends with a lone backslash");
                tokens.push_back({Token::Literal, std::string(1, pattern[i])});
                break;
            case '\'':
            case '"': {
                // Only the same kind of quote closes the text; the other kind, backslashes and
                // placeholders inside are plain text.
                std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) throw bad("unterminated quote");
                tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, close - i - 1))});
                i = close;
                break;
            }
            case 'E':
            case 'e':
                if (i + 1 < pattern.size() &&
                    (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
                    throw bad("exponent patterns are not supported");
                }
                [[fallthrough]];
            default:
                // substr stops at the end of the pattern, so this comparison is valid for the last
                // bytes too.
                if (pattern.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
                    tokens.push_back({Token::Scale, "\xE2\x80\xB0", 3});
                    i += 2;
                } else {
                    tokens.push_back({Token::Literal, std::string(1, c)});
                }
        }
    }
    return tokens;
}

// Two passes over the tokens: the first counts placeholders and settles scaling and grouping,
// which must be known before any digit is written; the second writes.
std::string custom(Decimal d, std::string_view pattern) {
    auto tokens = tokenize(pattern);

    // Placeholders are counted in order; decimalPos is how many stand before the point.
    int digitCount = 0, decimalPos = -1, firstZero = INT_MAX, lastZero = -1, scale = 0;
    // The number of placeholders before the latest run of commas, and the length of that run.
    int thousandPos = -1, thousandCount = 0;
    bool grouping = false;
    for (auto& t : tokens) {
        switch (t.kind) {
            case Token::Hash:
                ++digitCount;
                break;
            case Token::Zero:
                // firstZero is the place of the first '0', lastZero one past the last. "#,##0.0#"
                // gives 3 and 5 with decimalPos 4, hence minInt 1, maxFrac 2 and minFrac 1.
                if (firstZero == INT_MAX) firstZero = digitCount;
                lastZero = ++digitCount;
                break;
            case Token::Point:
                if (decimalPos < 0) {
                    decimalPos = digitCount;
                } else {
                    t.kind = Token::Literal;  // only the first point counts; later ones vanish
                }
                break;
            case Token::Comma:
                // A run of commas after the last integer placeholder scales; any other groups.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos == digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // A later run shows that the earlier one stood between digits. "#,##0,," thus
                    // both groups and divides by a million: 1234567890 becomes "1,235".
                    if (thousandPos >= 0) grouping = true;
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case Token::Scale:
                scale += t.scale;
                break;
            case Token::Literal:
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == decimalPos) {
            scale -= 3 * thousandCount;
        } else {
            grouping = true;
        }
    }
    // Without a '0' before the point the minimum is 0, so 0.5 with "#.#" is ".5".
    int minInt = decimalPos - std::min(firstZero, decimalPos);
    int maxFrac = digitCount - decimalPos;
    int minFrac = std::max(lastZero, decimalPos) - decimalPos;

    // Scaling only moves the point, so it is exact, and it must precede rounding: 0.256 with "0%"
    // becomes 25.6 and then "26%". Zero keeps point 0.
    if (!isZero(d)) d.point += scale;
    roundTo(d, maxFrac);
    std::string whole = padLeft(integerDigits(d), static_cast<std::size_t>(minInt));
    std::string frac = fractionDigits(d, maxFrac);
    // Drops zeros that only '#' places asked for: 1.5 with "0.0#" has "50" cut to "5".
    while (static_cast<int>(frac.size()) > minFrac && frac.back() == '0')
        frac.pop_back();

    // Integer digits line up with the placeholders from the right; digits beyond them are written
    // at the first placeholder (or at the point when there is none before it).
    const int n = static_cast<int>(whole.size());
    // Negative when there are more digits than placeholders: 1234567 with "##-##" has shift -3, so
    // "123" goes out first and the result is "12345-67".
    const int shift = decimalPos - n;  // placeholder k shows digit k - shift
    // Taken after rounding and written before any literal: -5 with "(0)" is "-(5)".
    std::string out = sign(d);
    auto writeDigit = [&](int index) {
        out += whole[static_cast<std::size_t>(index)];
        if (grouping && index < n - 1 && (n - 1 - index) % 3 == 0) out += ',';
    };
    bool leadingWritten = false;
    auto writeLeading = [&] {
        // Each integer placeholder and the point call this, but the extra digits may appear once
        // only. With ".00" it is the point that writes them: 12.5 gives "12.50".
        if (leadingWritten) return;
        for (int i = 0; i < -shift; ++i)
            writeDigit(i);
        leadingWritten = true;
    };
    int placeholder = 0;
    bool afterPoint = false;
    std::size_t fracIndex = 0;
    for (const auto& t : tokens) {
        switch (t.kind) {
            case Token::Zero:
            case Token::Hash:
                if (afterPoint) {
                    if (fracIndex < frac.size()) out += frac[fracIndex];
                    ++fracIndex;
                } else {
                    writeLeading();
                    int index = placeholder++ - shift;
                    if (index >= 0) writeDigit(index);
                }
                break;
            case Token::Point:
                writeLeading();
                afterPoint = true;
                // No fraction left means no point: 3 with "0.#" is "3".
                if (!frac.empty()) out += '.';
                break;
            case Token::Comma:
                break;
            case Token::Scale:
            case Token::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

std::string formatDecimal(const Decimal& d, std::string_view pattern, Source source) {
    if (pattern.empty()) return general(d, source);
    // Tried before custom(), which would copy the letter of "N2" as a literal.
    if (auto s = parseStandard(pattern)) return standard(d, *s, source, pattern);
    return custom(d, pattern);
}

template <class T>
std::string formatFloating(T value, std::string_view pattern, Source source) {
    // NaN and infinities have no digits for shortest(), so they leave here, before the pattern is
    // looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return formatDecimal(shortest(value), pattern, source);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter takes
// one column of a width.
std::size_t codePoints(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

std::string number(double value, std::string_view pattern) {
    return formatFloating(value, pattern, Source::Double);
}

// Not widened to double: 0.1f gives "0.1" here, where its double value would give
// 0.10000000149011612.
std::string number(float value, std::string_view pattern) {
    return formatFloating(value, pattern, Source::Float);
}

std::string number(std::int64_t value, std::string_view pattern) {
    return formatDecimal(fromInteger(value), pattern, Source::Integer);
}

std::string composite(std::string_view fmt, std::initializer_list<Arg> args) {
    auto bad = [&](std::size_t at, const std::string& why) {
        return std::invalid_argument("composite format \"" + std::string(fmt) + "\" at " +
                                     std::to_string(at) + ": " + why);
    };
    // A number of at most six digits (the limit .NET puts on indexes and widths).
    auto readNumber = [&](std::size_t& i) {
        std::size_t start = i;
        int value = 0;
        while (i < fmt.size() && std::isdigit(static_cast<unsigned char>(fmt[i]))) {
            // Also keeps the int from overflowing.
            if (i - start == 6) throw bad(start, "number too large");
            value = value * 10 + (fmt[i++] - '0');
        }
        if (i == start) throw bad(start, "expected a number");
        return value;
    };
    auto skipSpaces = [&](std::size_t& i) {
        while (i < fmt.size() && fmt[i] == ' ')
            ++i;
    };

    std::string out;
    // No step in the loop header: each branch moves i past what it has read.
    for (std::size_t i = 0; i < fmt.size();) {
        char c = fmt[i];
        if (c == '}') {
            if (i + 1 < fmt.size() && fmt[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw bad(i, "'}' without '{' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t open = i++;
        auto index = static_cast<std::size_t>(readNumber(i));
        skipSpaces(i);
        int width = 0;
        bool left = false;
        if (i < fmt.size() && fmt[i] == ',') {
            ++i;
            skipSpaces(i);
            if (i < fmt.size() && fmt[i] == '-') {
                left = true;
                ++i;
            }
            width = readNumber(i);
            skipSpaces(i);
        }
        std::string_view pattern;
        if (i < fmt.size() && fmt[i] == ':') {
            std::size_t start = ++i;
            // The pattern ends at the first brace, even a quoted one; an opening brace there fails
            // the check below.
            while (i < fmt.size() && fmt[i] != '}' && fmt[i] != '{')
                ++i;
            pattern = fmt.substr(start, i - start);
        }
        if (i >= fmt.size() || fmt[i] != '}') throw bad(open, "placeholder not closed with '}'");
        ++i;
        // Has to precede the element access, which does no range check.
        if (index >= args.size()) {
            throw bad(open, "placeholder {" + std::to_string(index) + "} has no argument (" +
                                std::to_string(args.size()) + " given)");
        }

        const Arg& arg = args.begin()[index];
        std::string text;
        if (const auto* n = std::get_if<std::int64_t>(&arg)) {
            text = number(*n, pattern);
        } else if (const auto* d = std::get_if<double>(&arg)) {
            text = number(*d, pattern);
        } else {
            text = std::get<std::string>(arg);
        }
        std::size_t length = codePoints(text);
        auto w = static_cast<std::size_t>(width);
        // A width only adds spaces and does not cut longer text: 42 with "{0,5}" gets three in
        // front, with "{0,-5}" three behind.
        if (length < w) {
            text.insert(left ? text.size() : 0, w - length, ' ');
        }
        out += text;
    }
    return out;
}

}  // namespace eng::format
