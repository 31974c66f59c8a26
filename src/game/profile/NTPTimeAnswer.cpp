/*
 * Reads the time from a time service's answer: it finds the time attribute, parses it as
 * microseconds since the Unix epoch, rounds to whole milliseconds and converts to a DateTime.
 * Failures, including exceptions from the search and the calendar, come back as eng::Error with a
 * message, so the caller has one result to test.
 */
#include "game/profile/NTPTimeAnswer.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/base/Regex.h"

namespace game {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Quoted in errors only as far as it stays readable.
std::string shown(std::string_view text) {
    constexpr std::size_t kMax = 40;
    return "\"" + std::string(text.substr(0, kMax)) + (text.size() > kMax ? "...\"" : "\"");
}

eng::Result<std::int64_t> readMicroseconds(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && isBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && isBlank(digits.back()))
        digits.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        return eng::Error{"the time " + shown(text) + " does not fit a 64-bit count"};
    // from_chars stops at the first character it cannot use, so "12x" yields 12; comparing the end
    // refuses such text.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return eng::Error{"the time " + shown(text) + " is not a whole number"};
    return value;
}

// Half a millisecond rounds away from zero.
std::int64_t roundToMilliseconds(std::int64_t us) {
    // Division truncates toward zero and the remainder keeps the sign: 1500 gives 1 and 500, so 2;
    // -1500 gives -1 and -500, so -2.
    std::int64_t ms = us / 1000;
    std::int64_t rest = us % 1000;
    if (rest >= 500) ++ms;
    if (rest <= -500) --ms;
    return ms;
}

}  // namespace

eng::Result<eng::DateTime> ReadTimeAnswer(std::string_view body) {
    // The lookbehind keeps the match to the value alone, and \b passes over longer names such as
    // "datetime". An empty value matches and is refused later as no whole number.
    static const eng::Regex timeAttribute(R"re((?<=\btime=")[^"]*)re");
    std::optional<eng::RegexMatch> match;
    try {
        match = timeAttribute.match(body);
    } catch (const eng::RegexError& e) {
        return eng::Error{std::string("the answer could not be searched: ") + e.what()};
    }
    if (!match) return eng::Error{"the answer holds no time=\"...\" attribute"};
    auto us = readMicroseconds(match->value);
    if (!us) return eng::Error{us.error()};
    std::int64_t ms = roundToMilliseconds(us.value());
    const std::string outside = "the time " + shown(match->value) + " lies outside the calendar";
    // Guards the multiplication below: the largest 64-bit count rounds up to 9223372036854776 ms,
    // which times 1000 would overflow.
    if (ms > std::numeric_limits<std::int64_t>::max() / 1000 ||
        ms < std::numeric_limits<std::int64_t>::min() / 1000)
        return eng::Error{outside};
    try {
        return eng::DateTime::FromUnixMicroseconds(ms * 1000);
    } catch (const std::out_of_range&) {
        return eng::Error{outside};
    }
}

}  // namespace game
