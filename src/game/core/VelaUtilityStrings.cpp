/*
 * Formats, splits and tests the short strings of the content tables and maps the device language
 * to a localization name. Numbered names and range items share one strict number parser, which
 * gives nothing for text that is not wholly a number. Each caller turns that into its own answer:
 * -1 for a suffix, no match for a range.
 */
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "engine/platform/Device.h"
#include "game/core/TextSplit.h"
#include "game/core/VelaUtility.h"

namespace game {

std::string VelaUtility::pairToText(const std::vector<VelaStringIntPair>& pairs, const std::string& colorName,
                                    const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out += separator;
        std::int64_t value = pairs[i].val;
        out += colorName.empty()
                   ? eng::format::composite("{0} {1}", {pairs[i].key, value})
                   : eng::format::composite("{0} <color={1}>{2}</color>", {pairs[i].key, colorName, value});
    }
    return out;
}

namespace {
// The text without the except matches, split before its trailing run of ASCII digits.
std::pair<std::string, std::string> splitTrailingNumber(const std::string& text,
                                                        const std::string& exceptString) {
    std::string rest = exceptString.empty() ? text : eng::Regex(exceptString).replace(text, "");
    std::size_t cut = rest.find_last_not_of("0123456789") + 1;  // npos + 1 == 0: all digits
    return {rest.substr(0, cut), rest.substr(cut)};
}

// A whole number filling the text, spaces around it allowed.
std::optional<int> parseWholeNumber(std::string_view text) {
    text = text::trimSpaces(text);
    int value = 0;
    // from_chars skips no leading spaces, hence the trim above. It also stops quietly at the first
    // foreign character, so the end is compared below to refuse "12x"; a number beyond int is
    // reported through ec.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool itemMatches(std::string_view item, int val) {
    // The first dash is the separator, never a sign, so "-5" means up to 5 and not the number
    // minus five.
    std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        auto n = parseWholeNumber(item);
        return n && val == *n;
    }
    std::string_view lowText = text::trimSpaces(item.substr(0, dash));
    std::string_view highText = text::trimSpaces(item.substr(dash + 1));
    auto low = parseWholeNumber(lowText);
    auto high = parseWholeNumber(highText);
    // An open end needs empty text, not just a failed parse; otherwise "x-5" would pass as "-5".
    if (lowText.empty() && high) return val <= *high;
    if (highText.empty() && low) return val >= *low;
    // Reached by closed ranges and malformed items. A missing number on either side gives false,
    // and so does a reversed range such as "7-3".
    return low && high && *low <= val && val <= *high;
}
}  // namespace

std::string VelaUtility::getPreFixOfNumberdString(const std::string& text, const std::string& exceptString) {
    return splitTrailingNumber(text, exceptString).first;
}

int VelaUtility::getPostFixOfNumberedString(const std::string& text, const std::string& exceptString) {
    auto digits = splitTrailingNumber(text, exceptString).second;
    // The digits carry no sign, so "item-5" gives 5 and its prefix keeps the dash. Without digits
    // the text is empty and the parse fails, which leads to -1.
    auto n = parseWholeNumber(digits);
    return n ? *n : -1;
}

bool VelaUtility::isRangeIn(const std::string& rangeString, int val) {
    for (const auto& item : text::splitAny(rangeString, ",")) {
        if (itemMatches(item, val)) return true;
    }
    return false;
}

std::vector<std::string> VelaUtility::parseCodeStringToCodeList(const std::string& text) {
    // Splitting at parentheses also opens up a group that a random block kept whole: "(c d)" gives
    // c and d.
    return text::splitAny(text, ", ()");
}

std::string VelaUtility::removeCodeFromString(const std::string& text, const std::string& code) {
    // An empty code would leave a pattern that matches between characters, with nothing to remove.
    if (code.empty()) return text;
    std::string escaped;
    for (char c : code) {
        auto u = static_cast<unsigned char>(c);
        bool plain = u >= 0x80 || std::isalnum(u) || c == '_';  // bytes of UTF-8 letters stay as they are
        // Punctuation is escaped so that it is matched literally. Letters and digits must not be,
        // because a backslash gives many of them a special meaning.
        if (!plain) escaped += '\\';
        escaped += c;
    }
    // The tests on both sides look without consuming, so neighbouring separators stay: removing
    // "ab" from "ab, abc" leaves ", abc".
    eng::Regex word("(?<![A-Za-z0-9_])" + escaped + "(?![A-Za-z0-9_])");
    return word.replace(text, "");
}

std::string VelaUtility::GetLocalLanguage() {
    static const std::pair<const char*, const char*> languages[] =
        {
            {"fr", "france"},    {"de", "german"},  {"id", "indonesia"},
            {"in", "indonesia"},  // "in": older Android
            {"ja", "japanese"},  {"ko", "korean"},  {"pt", "portuguese"},
            {"ru", "russian"},   {"es", "spanish"}, {"vi", "vietnamese"},
        };
    std::string device = eng::device::systemLanguage();
    for (const auto& [iso, code] : languages) {
        // The comparison is exact, and a language without an entry falls through to English.
        if (device == iso) return code;
    }
    return "english";
}

}  // namespace game
