#pragma once
// The project's one regular-expression dialect: PCRE2 (Perl syntax, look-behind included),
// UTF-8 aware. Nothing else in the code base parses regular expressions.
// Subjects from outside may hold invalid UTF-8: such bytes never match, they do not fail the call.
// \d, \w and \b are ASCII classes. A failed match (for example the backtracking limit) throws
// RegexError, as does using a moved-from Regex.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RegexMatch {
    std::size_t position = 0;  // byte offset in the subject
    std::size_t length = 0;    // bytes
    std::string value;         // the whole match
    // Capture groups 1..n; empty optional for a group that did not take part.
    std::vector<std::optional<std::string>> groups;
};

class Regex {
public:
    struct Options {
        bool ignoreCase = false;
        bool multiline = false;
    };

    // Throws RegexError with PCRE2's message and offset for a bad pattern.
    explicit Regex(std::string_view pattern);
    Regex(std::string_view pattern, Options options);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    const std::string& pattern() const;

    bool isMatch(std::string_view subject) const;
    // First match at or after byte offset `start`.
    std::optional<RegexMatch> match(std::string_view subject, std::size_t start = 0) const;
    // Every non-overlapping match, left to right (an empty match advances by one character).
    std::vector<RegexMatch> matches(std::string_view subject) const;
    // Replaces every match; in the replacement "$0".."$9" stand for groups and "$$" for "$". As in
    // .NET, "$12" is group 12 when the pattern has one and group 1 followed by "2" otherwise; a
    // group that did not take part is empty, and any other "$" is written as it stands.
    std::string replace(std::string_view subject, std::string_view replacement) const;
    std::string replace(std::string_view subject,
                        const std::function<std::string(const RegexMatch&)>& evaluator) const;
    // Splits at every match; captured groups are not included.
    std::vector<std::string> split(std::string_view subject) const;

private:
    struct Impl;
    const Impl& impl() const;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
