/*
 * Resolves the random choices in marked-up text. The outer loop finds a block that has no other
 * block inside, has one alternative drawn for it and puts that into the text, until no block
 * matches.
 */
#include "engine/base/Regex.h"
#include "engine/base/Rng.h"
#include "game/core/TextSplit.h"
#include "game/core/VelaUtility.h"

namespace game {

namespace {
const eng::Regex& groupPattern() {
    static const eng::Regex pattern(R"(\([0-9A-Za-z:, ]*\))");
    return pattern;
}

const eng::Regex& blockPattern() {
    static const eng::Regex pattern(R"(\[[a-zA-Z0-9,\(\): ]+\])");
    return pattern;
}

template <typename List>
const auto& drawFrom(const List& list) {
    return list[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(list.size())))];
}
}  // namespace

std::string VelaUtility::selectFromRandomBlock(const std::string& source) {
    std::vector<std::string> groups;
    for (const auto& m : groupPattern().matches(source))
        groups.push_back(m.value);
    // Each group shrinks to "-" before the split, or its own commas and spaces would break it up:
    // "[a, b, (c d)]" becomes the tokens a, b and -.
    auto tokens = text::splitAny(groupPattern().replace(source, "-"), "[,] ");
    if (tokens.empty()) return "";
    const std::string& pick = drawFrom(tokens);
    // A second draw chooses among the groups. Since each group left its own "-", "[x, (a b), (c
    // d)]" still gives every alternative one chance in three.
    if (pick == "-" && !groups.empty()) return drawFrom(groups);
    return pick;
}

std::string VelaUtility::parseMarkupStringToCodeString(const std::string& text) {
    // A choice never contains "[", so every replacement removes one and the loop ends; inner
    // blocks match first because the block alphabet has no "[".
    std::string out = text;
    // The search restarts on the changed text, so an outer block sees the inner result: "[a, [b,
    // c]]" may become "[a, b]" and then "a".
    while (auto block = blockPattern().match(out)) {
        out.replace(block->position, block->length, selectFromRandomBlock(block->value));
    }
    return out;
}

}  // namespace game
