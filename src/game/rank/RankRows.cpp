/*
 * Fills the rows of the rank panel and the badge for gained places. Both kinds of row share the
 * player colour and the score label and show their object; Init also hides it when there is
 * nothing to show, so one slot can be filled again later. The describe functions give the
 * reflection system the names of the label and image fields.
 */
#include "game/rank/RankRows.h"

#include <cstddef>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/content/Localization.h"
#include "game/ui/UiParts.h"

namespace game {

namespace {

constexpr glm::vec4 kPlayerColor{0, 1, 0.05f, 1};
constexpr glm::vec4 kOtherColor{1, 1, 1, 1};
constexpr std::size_t kLongestName = 12;
constexpr std::size_t kShownOfLongName = 10;

void setColor(const eng::Ref<eng::UIImage>& image, glm::vec4 color) {
    if (eng::UIImage* i = image.get()) i->color = color;
}

// Byte offsets where each character starts, so a name is never cut inside a character.
std::vector<std::size_t> characterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so each other byte starts one.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

}  // namespace

std::string DailyRankSlot::ShortName(const std::string& name) {
    std::vector<std::size_t> starts = characterStarts(name);
    if (starts.size() <= kLongestName) return name;
    // More than 12 starts exist here, so index 10 is valid; it is the byte offset of the eleventh
    // character. With 13 two-byte characters it is 20, and ten whole characters stay.
    return name.substr(0, starts[kShownOfLongName]) + "..";
}

std::string DailyRankSlot::ScoreLabel(long long score) {
    return std::to_string(score) + "<size=14><color=yellow>pts</color></size>";
}

void DailyRankSlot::Init(const std::optional<RankData>& rankData, bool isPlayerRecord, int standardRank) {
    if (!rankData || rankData->rank <= 0) {
        gameObject().SetActive(false);
        return;
    }
    setColor(rankImage, isPlayerRecord ? kPlayerColor : kOtherColor);
    gameObject().SetActive(true);
    // Smaller numbers are better places: with standardRank 50 a cached 48 shows as 50 and a 55
    // stays 55; 0 turns the limit off.
    int shown = standardRank != 0 && rankData->rank < standardRank ? standardRank : rankData->rank;
    SetLabel(rankText, std::to_string(shown));
    SetLabel(nameText, ShortName(rankData->playerName));
    SetLabel(scoreText, ScoreLabel(rankData->score));
}

void DailyRankSlot::InitPlayerSlot(int rank, long long score, bool dontDisplayRank) {
    setColor(rankImage, kPlayerColor);
    gameObject().SetActive(true);
    SetLabel(rankText, dontDisplayRank ? "-" : std::to_string(rank));
    SetLabel(nameText, Localization::shared().get("yourScore"));
    SetLabel(scoreText, ScoreLabel(score));
}

void RankUpdateUI::Init(int oldRank, int currentRank) {
    // Positive when the player rose: from 120 to 100 gives 20.
    SetLabel(upText, std::to_string(oldRank - currentRank));
    SetLabel(rankText, "<size=14>RANK </size>" + std::to_string(currentRank));
}

void describe(eng::TypeBuilder<DailyRankSlot>& t) {
    t.name("DailyRankSlot");
    t.field("rankImage", &DailyRankSlot::rankImage);
    t.field("rankText", &DailyRankSlot::rankText);
    t.field("nameText", &DailyRankSlot::nameText);
    t.field("scoreText", &DailyRankSlot::scoreText);
}

void describe(eng::TypeBuilder<RankUpdateUI>& t) {
    t.name("RankUpdateUI");
    t.field("rankText", &RankUpdateUI::rankText);
    t.field("upText", &RankUpdateUI::upText);
    t.method("Init", &RankUpdateUI::Init);
}

}  // namespace game
