/*
 * Wraps PCRE2 for byte strings: a pattern is compiled once in the constructor, and each search
 * runs the compiled code with match data of its own. Impl::find makes one match and copies it into
 * a RegexMatch, so results do not point into the subject. Impl::forEach repeats find over the
 * whole subject, and matches, replace and split are built on it. Failures of PCRE2 become
 * RegexError with the pattern in the text.
 */
#include "engine/base/Regex.h"

// Must come before the include: pcre2.h uses it to map the plain pcre2_ names to the functions for
// 8-bit text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace eng {

namespace {

// A negative result means an unknown code or a message longer than the buffer; the bare number is
// reported then.
std::string pcreMessage(int code) {
    PCRE2_UCHAR buf[256];
    if (pcre2_get_error_message(code, buf, sizeof buf) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buf);
}

using MatchData = std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)>;

// The byte after the character at `pos` (one byte for a stray continuation or invalid byte).
std::size_t nextCharacter(std::string_view s, std::size_t pos) {
    // A UTF-8 character has at most four bytes, so at most three continuation bytes are skipped.
    // For the bytes C3 A9 at position 0 the result is 2.
    ++pos;
    for (int i = 0; i < 3 && pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80; ++i)
        ++pos;
    return pos;
}

// A replacement text as pieces: each writes its group (if any), then its literal text.
struct Piece {
    std::string literal;
    int group = -1;
};

// The first piece has no group and holds the text before the first reference. "a$1b" gives the
// piece "a" without a group, then group 1 with the literal "b".
std::vector<Piece> parseReplacement(std::string_view text, std::uint32_t groupCount) {
    std::vector<Piece> pieces(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 == text.size()) {
            pieces.back().literal += text[i];
            continue;
        }
        if (text[i + 1] == '$') {
            pieces.back().literal += '$';
            ++i;
            continue;
        }
        // The longest run of digits that names an existing group.
        std::uint64_t number = 0;
        // With one group, "$12" first reads 1, which fits, then 12, which does not; best stays 1
        // and bestEnd points at the "2", which becomes literal text. At most nine digits are read,
        // so the number fits an int.
        int best = -1;
        std::size_t bestEnd = i + 1;
        for (std::size_t j = i + 1; j < text.size() && j < i + 10 && text[j] >= '0' && text[j] <= '9'; ++j) {
            number = number * 10 + static_cast<std::uint64_t>(text[j] - '0');
            if (number <= groupCount) {
                best = static_cast<int>(number);
                bestEnd = j + 1;
            }
        }
        if (best < 0) {
            pieces.back().literal += '$';
            continue;
        }
        pieces.push_back({{}, best});  // text after the reference goes into its literal
        // The loop's own increment then lands on bestEnd, the first character after the reference.
        i = bestEnd - 1;
    }
    return pieces;
}

}  // namespace

struct Regex::Impl {
    std::string pattern;
    pcre2_code* code = nullptr;
    std::uint32_t groupCount = 0;

    // Freeing null is allowed, so an Impl whose pattern failed to compile is destroyed the same
    // way.
    ~Impl() { pcre2_code_free(code); }

    // Sized from the pattern, so there is room for every group. A fresh block for each operation
    // means that searches share just the compiled code, which matching does not change.
    MatchData newMatchData() const {
        MatchData md(pcre2_match_data_create_from_pattern(code, nullptr), &pcre2_match_data_free);
        if (!md) throw RegexError("regex \"" + pattern + "\": out of memory");
        return md;
    }

    // The first match at or after `start`; false when there is none.
    bool find(pcre2_match_data* md, std::string_view subject, std::size_t start, RegexMatch& out) const {
        // A default-constructed view has a null data pointer; PCRE2 gets a real address in its
        // place, with length 0.
        static const char empty[] = "";
        const char* data = subject.data() ? subject.data() : empty;
        int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(data), subject.size(), start, 0, md, nullptr);
        if (rc == PCRE2_ERROR_NOMATCH) return false;
        if (rc < 0) throw RegexError("regex \"" + pattern + "\": matching failed: " + pcreMessage(rc));
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
        // \K inside a look-ahead can do this; the unsigned subtraction below would then wrap to a
        // huge length.
        if (ov[0] > ov[1])
            throw RegexError("regex \"" + pattern + "\": \\K moved the match start past its end");
        out.position = ov[0];
        out.length = ov[1] - ov[0];
        out.value.assign(subject.substr(ov[0], out.length));
        out.groups.assign(groupCount, std::nullopt);
        // rc is one more than the highest group that took part. For (a)|(b)|(c) on "b" it is 3:
        // group 1 is marked unset, group 2 holds "b", and group 3 is not visited and stays
        // nullopt.
        for (std::uint32_t g = 1; g <= groupCount && g < static_cast<std::uint32_t>(rc); ++g) {
            if (ov[2 * g] != PCRE2_UNSET)
                out.groups[g - 1] = std::string(subject.substr(ov[2 * g], ov[2 * g + 1] - ov[2 * g]));
        }
        return true;
    }

    // Calls f for each non-overlapping match, left to right; after an empty match the search
    // goes on one character later, so it always ends.
    template <class F>
    void forEach(std::string_view subject, F&& f) const {
        MatchData md = newMatchData();
        RegexMatch m;
        std::size_t pos = 0;
        // The end of the subject is searched too, as an empty match can sit there: x* on "ab"
        // matches at 0, 1 and 2, then pos becomes 3 and the loop stops.
        while (pos <= subject.size() && find(md.get(), subject, pos, m)) {
            // Taken before f runs, because f gets m by reference and may move from it.
            std::size_t end = m.position + m.length;
            bool emptyMatch = m.length == 0;
            f(m);
            pos = emptyMatch ? nextCharacter(subject, end) : end;
        }
    }
};

Regex::Regex(std::string_view pattern) : Regex(pattern, Options{}) {}

Regex::Regex(std::string_view pattern, Options options) : impl_(std::make_unique<Impl>()) {
    impl_->pattern.assign(pattern);
    // With PCRE2_UTF alone, a subject holding invalid UTF-8 would make pcre2_match return an
    // error.
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (options.ignoreCase) flags |= PCRE2_CASELESS;
    if (options.multiline) flags |= PCRE2_MULTILINE;
    int error = 0;
    PCRE2_SIZE offset = 0;
    impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(impl_->pattern.c_str()), impl_->pattern.size(),
                                flags, &error, &offset, nullptr);
    if (!impl_->code) {
        throw RegexError("regex \"" + impl_->pattern + "\": " + pcreMessage(error) + " at offset " +
                         std::to_string(offset));
    }
    // The count leaves out the whole match, so valid group numbers run from 0 to groupCount.
    pcre2_pattern_info(impl_->code, PCRE2_INFO_CAPTURECOUNT, &impl_->groupCount);
}

// The destructor and the moves are defined here because unique_ptr needs the complete Impl to
// delete it. A move leaves impl_ null, which impl() checks for.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

const Regex::Impl& Regex::impl() const {
    if (!impl_) throw RegexError("regex used after it was moved from");
    return *impl_;
}

const std::string& Regex::pattern() const {
    return impl().pattern;
}

bool Regex::isMatch(std::string_view subject) const {
    return match(subject).has_value();
}

std::optional<RegexMatch> Regex::match(std::string_view subject, std::size_t start) const {
    const Impl& im = impl();
    // A start equal to the size is allowed, since an empty match can be found there; a larger one
    // would make PCRE2 report an error and find throw.
    if (start > subject.size()) return std::nullopt;
    MatchData md = im.newMatchData();
    RegexMatch m;
    if (!im.find(md.get(), subject, start, m)) return std::nullopt;
    return m;
}

std::vector<RegexMatch> Regex::matches(std::string_view subject) const {
    std::vector<RegexMatch> all;
    // Moving out of m is fine: find fills every field again for the next match.
    impl().forEach(subject, [&](RegexMatch& m) { all.push_back(std::move(m)); });
    return all;
}

std::string Regex::replace(std::string_view subject, std::string_view replacement) const {
    // The replacement is parsed once, before the search. For "<$1>" with group 1 holding "x", the
    // pieces write "<", then "x" and ">".
    auto pieces = parseReplacement(replacement, impl().groupCount);
    return replace(subject, [&](const RegexMatch& m) {
        std::string text;
        for (const auto& p : pieces) {
            if (p.group == 0) {
                text += m.value;
            } else if (p.group > 0 && m.groups[static_cast<std::size_t>(p.group - 1)]) {
                text += *m.groups[static_cast<std::size_t>(p.group - 1)];
            }
            text += p.literal;
        }
        return text;
    });
}

// `last` is the end of the previous match; the text between it and the next match is copied
// unchanged, and the rest follows after the loop. With \d and an evaluator returning "#", "a1b2"
// becomes "a#b#".
std::string Regex::replace(std::string_view subject,
                           const std::function<std::string(const RegexMatch&)>& evaluator) const {
    std::string out;
    std::size_t last = 0;
    impl().forEach(subject, [&](const RegexMatch& m) {
        out.append(subject.substr(last, m.position - last));
        out += evaluator(m);
        last = m.position + m.length;
    });
    out.append(subject.substr(last));
    return out;
}

// Gives one part more than there are matches: a subject without a match comes back whole, and ","
// on ",a" gives an empty part and "a".
std::vector<std::string> Regex::split(std::string_view subject) const {
    std::vector<std::string> parts;
    std::size_t last = 0;
    impl().forEach(subject, [&](const RegexMatch& m) {
        parts.emplace_back(subject.substr(last, m.position - last));
        last = m.position + m.length;
    });
    parts.emplace_back(subject.substr(last));
    return parts;
}

}  // namespace eng
