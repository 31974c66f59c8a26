/*
 * Adds up season scores per mode and over all modes, and extends the season records when the
 * content holds more seasons than the profile. Templates carry the shared rules for the three
 * record types, with small overloads where their fields differ. The score getters change nothing;
 * GrowSeasonLists only appends and may unlock the first new season, so existing records keep their
 * index and progress.
 */
#include "game/profile/GameRecordData.h"

#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/ScoreSum.h"

namespace game {

namespace {

template <typename Seasons>
int seasonScore(const Seasons& seasons, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= seasons.size()) return 0;
    return seasons[static_cast<std::size_t>(n)].GetSeasonScore();
}

template <typename Seasons>
int allSeasonsScore(const Seasons& seasons) {
    // Each score is widened to long long before SumOf adds it to the others.
    return SumOf(seasons, [](const auto& season) { return static_cast<long long>(season.GetSeasonScore()); });
}

// The round flag that opens the next season differs in name between the modes.
bool roundUnlocked(const SingleRoundData& r) {
    return r.isUnlock;
}
bool roundUnlocked(const DualRoundData& r) {
    return r.isUnlocked;
}
bool roundUnlocked(const HuntingRoundData& r) {
    return r.isUnlock;
}

// Grows `seasons` to the content's count; `make` builds the record of one content season.
template <typename Seasons, typename Content, typename Make>
void grow(Seasons& seasons, const Content& content, Make make) {
    // The count before growth is also the index of the first season to be appended.
    std::size_t n = seasons.size();
    // A profile with more seasons than the content is left as it is; no record is dropped.
    if (n >= content.size()) return;
    bool openNext = false;
    if (n > 0) {
        const auto& last = seasons[n - 1];
        // Decided before anything is appended, while `last` is still the final season and its
        // reference is valid, as push_back may move the records. The empty test has to come before
        // back(), which needs at least one round.
        openNext = last.isUnlock && !last.roundInfo.empty() && roundUnlocked(last.roundInfo.back()) &&
                   last.roundInfo.back().bestScore > 0;
    }
    // With 3 seasons stored and 5 in the content, entries 3 and 4 are made, in content order, so
    // that list positions go on matching the content.
    for (std::size_t i = n; i < content.size(); ++i)
        seasons.push_back(make(*content[i]));
    // Only the first appended season can be opened here; later ones keep the state their
    // constructor gave them. For a list that was empty, the constructors alone decide.
    if (n > 0 && openNext) seasons[n].isUnlock = true;
}

}  // namespace

int GameRecordData::GetSingleSasonScore(int n) const {
    // The number is a position in the list; the seasonNumber stored in the record is not compared.
    return seasonScore(singleSeasonInfo, n);
}
int GameRecordData::GetDualSeasonScore(int n) const {
    return seasonScore(dualSeasonInfo, n);
}
int GameRecordData::GetHuntingSeasonScore(int n) const {
    return seasonScore(huntingSeasonInfo, n);
}
int GameRecordData::GetSingleAllSasonScore() const {
    return allSeasonsScore(singleSeasonInfo);
}
int GameRecordData::GetDualAllSasonScore() const {
    return allSeasonsScore(dualSeasonInfo);
}
int GameRecordData::GetHuntingAllSasonScore() const {
    return allSeasonsScore(huntingSeasonInfo);
}

int GameRecordData::GetTotalAllSasonScore() const {
    // The cast on the first operand makes the whole addition 64 bits wide. Two modes at 2000000000
    // each give 4000000000, which would overflow int before ClampToInt could act.
    return ClampToInt(static_cast<long long>(GetSingleAllSasonScore()) + GetDualAllSasonScore() +
                      GetHuntingAllSasonScore());
}

void GameRecordData::GrowSeasonLists(const eng::Curve& missionRatio) {
    // Each mode grows on its own, so one list may gain seasons while the others stay unchanged.
    grow(singleSeasonInfo, SingleSeasonOrigianlData::list,
         [](const SingleSeasonOrigianlData& s) { return SingleSeasonData(s); });
    grow(dualSeasonInfo, DualSeasonOrigianlData::list,
         [](const DualSeasonOrigianlData& s) { return DualSeasonData(s); });
    grow(huntingSeasonInfo, HuntingSeasonOriginalData::list,
         [&](const HuntingSeasonOriginalData& s) { return HuntingSeasonData(s, missionRatio); });
}

void describe(eng::TypeBuilder<GameRecordData>& t) {
    // The score totals have no field, as they are computed from the season lists at each call.
    t.name("GameRecordData");
    t.field("currentSingleSeasonNumber", &GameRecordData::currentSingleSeasonNumber);
    t.field("currentSingleRoundNumber", &GameRecordData::currentSingleRoundNumber);
    t.field("currentDualRoundNumber", &GameRecordData::currentDualRoundNumber);
    t.field("currentHuntingSeasonNumber", &GameRecordData::currentHuntingSeasonNumber);
    t.field("currentHuntingRoundNumber", &GameRecordData::currentHuntingRoundNumber);
    t.field("attendance", &GameRecordData::attendance);
    t.field("attendanceDate", &GameRecordData::attendanceDate);
    t.field("singleSeasonInfo", &GameRecordData::singleSeasonInfo);
    t.field("dualSeasonInfo", &GameRecordData::dualSeasonInfo);
    t.field("huntingSeasonInfo", &GameRecordData::huntingSeasonInfo);
}

}  // namespace game
