/*
 * Keeps one player's scores, achievements and saved games in a JSON document, state_, which
 * mirrors a file on disk. Requests read or change state_ at once, changes are saved straight away,
 * and the result goes into answers_, so the caller hears it on a later poll(). load() accepts a
 * file only after its whole shape has been checked, and the other methods rely on that when they
 * take fields without testing them. After startup only saved games are compared with the file
 * again, in openSavedGame().
 */
#include "engine/services/LocalGamesService.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"

namespace eng {

namespace {

// board() builds a rival's id from its place in the table ("rival-0" is Ayla), so reordering the
// table changes the ids.
struct Rival {
    const char* name;
    long long score;
};
// Spread so that a new player climbs past some of them early and the best take a long while.
constexpr Rival kRivals[] = {{"Ayla", 25000},  {"Bram", 12000}, {"Corin", 6000}, {"Dara", 3000},
                             {"Emeric", 1500}, {"Fenna", 800},  {"Gale", 400},   {"Hollis", 150}};

long long utcDay() {
    using namespace std::chrono;
    // Integer division drops the part day: 49 hours since the epoch is day 2, and the day turns at
    // midnight UTC.
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

nlohmann::json emptyState() {
    // Every part must exist from the start, because const methods index state_ with [], which is
    // undefined for a missing key of a const json.
    return {{"signedIn", true},
            {"boards", nlohmann::json::object()},
            {"achievements", nlohmann::json::object()},
            {"savedGames", nlohmann::json::object()}};
}

// A score or day as the service reads it: a whole number within long long (a larger one would
// read as some other number).
bool wholeNumber(const nlohmann::json& v) {
    // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above the
    // long long maximum, is refused here. Negative ones pass the test below, and fractions such as
    // 3.5 fail both.
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    return v.is_number_integer();
}

// Every part the service reads, of the type it reads it as.
bool wellFormed(const nlohmann::json& s) {
    if (!s.is_object() || !s.contains("signedIn") || !s["signedIn"].is_boolean()) return false;
    for (const char* part : {"boards", "achievements", "savedGames"})
        if (!s.contains(part) || !s[part].is_object()) return false;
    // value() gives null for an absent field, so a missing field fails the type test just like a
    // wrong one. is_object() goes first because value() throws on anything that is not an object.
    for (const auto& b : s["boards"])
        if (!b.is_object() || !wholeNumber(b.value("best", nlohmann::json())) ||
            !wholeNumber(b.value("daily", nlohmann::json())) ||
            !wholeNumber(b.value("day", nlohmann::json())))
            return false;
    for (const auto& a : s["achievements"])
        if (!a.is_object() || !a.value("percent", nlohmann::json()).is_number() ||
            !a.value("hidden", nlohmann::json()).is_boolean() ||
            !a.value("completed", nlohmann::json()).is_boolean())
            return false;
    for (const auto& g : s["savedGames"])
        if (!g.is_object() || !g.value("data", nlohmann::json()).is_string() ||
            !g.value("description", nlohmann::json()).is_string() ||
            !g.value("playedSeconds", nlohmann::json()).is_number())
            return false;
    return true;
}

// The file's state when it reads and is well formed.
std::optional<nlohmann::json> readState(const std::filesystem::path& file) {
    auto bytes = files::readAll(file);
    if (!bytes) return std::nullopt;
    // With exceptions turned off, broken JSON comes back as a discarded value, so damaged text and
    // a wrong shape both end in nullopt.
    nlohmann::json read = nlohmann::json::parse(toText(bytes.value()), nullptr, false);
    if (read.is_discarded() || !wellFormed(read)) return std::nullopt;
    return read;
}

SavedGameSlot slotOf(const std::string& name, const nlohmann::json& stored) {
    return {name, stored["description"].get<std::string>(), stored["playedSeconds"].get<double>()};
}

}  // namespace

LocalGamesService::LocalGamesService(std::filesystem::path file)
    : file_(file.empty() ? paths::writableDir() / "gamesService.json" : std::move(file)) {
    load();
}

void LocalGamesService::load() {
    // The empty state is set first so that both an absent and an unreadable file leave something
    // usable. An absent file is not created here; it appears with the first saved change.
    state_ = emptyState();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    if (auto read = readState(file_)) {
        state_ = std::move(*read);
        return;
    }
    // Done before any save() writes to the same path, so that the unreadable content can be kept.
    auto moved = files::moveAside(file_);
    log::warning("games service: " + file_.string() + " cannot be read, starting empty" +
                 (moved ? "; kept as " + moved.value().string() : "; " + moved.error()));
}

bool LocalGamesService::save() {
    auto written = files::writeAtomic(file_, asBytes(state_.dump(2)));
    if (!written) log::error("games service: " + written.error());
    return written.ok();
}

void LocalGamesService::signIn(ServiceDone done) {
    state_["signedIn"] = true;
    // The answer tells whether the file was written; the player is signed in for this run either
    // way.
    bool saved = save();
    answers_.reply(std::move(done), saved);
}

void LocalGamesService::signOut() {
    state_["signedIn"] = false;
    save();
}

bool LocalGamesService::isSignedIn() const {
    return state_["signedIn"].get<bool>();
}

std::string LocalGamesService::playerId() const {
    return isSignedIn() ? kPlayerId : "";
}

// Guards the calls that change state and must run before they touch it, since indexing a json
// inserts missing keys. The reply takes a copy of done, which leaves the caller free to move its
// own when this returns true.
bool LocalGamesService::signedInOr(const ServiceDone& done) {
    if (isSignedIn()) return true;
    answers_.reply(done, false);
    return false;
}

void LocalGamesService::submitScore(const std::string& board, long long score, ServiceDone done) {
    if (!signedInOr(done)) return;
    nlohmann::json& b = state_["boards"][board];
    // A new board starts from the score itself rather than zero, so a negative first score stands.
    if (!b.is_object()) b = {{"best", score}, {"daily", score}, {"day", utcDay()}};
    b["best"] = std::max(b["best"].get<long long>(), score);
    // On a new day the old daily score is replaced before the maximum is taken, so it cannot win.
    // After 500 yesterday, 300 today gives best 500 and daily 300.
    if (b["day"].get<long long>() != utcDay()) b["daily"] = score;
    b["daily"] = std::max(b["daily"].get<long long>(), score);
    b["day"] = utcDay();
    bool saved = save();
    answers_.reply(std::move(done), saved);
}

std::vector<BoardScore> LocalGamesService::board(const std::string& id, BoardTimeSpan span) const {
    std::vector<BoardScore> entries;
    int n = 0;
    for (const Rival& r : kRivals)
        entries.push_back({"rival-" + std::to_string(n++), r.name, r.score, 0});
    const auto& boards = state_["boards"];
    auto mine = boards.find(id);
    if (mine != boards.end()) {
        // A daily score from an earlier day is stale until the next submission, so the player is
        // left out of the daily board instead of being listed with it.
        bool today = (*mine)["day"].get<long long>() == utcDay();
        // The weekly span is taken as all time: the local field does not change with the week.
        if (span != BoardTimeSpan::daily)
            entries.push_back({kPlayerId, "You", (*mine)["best"].get<long long>(), 0});
        else if (today)
            entries.push_back({kPlayerId, "You", (*mine)["daily"].get<long long>(), 0});
    }
    // The player ranks above rivals of the same score.
    std::stable_sort(entries.begin(), entries.end(), [](const BoardScore& a, const BoardScore& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.playerId == kPlayerId && b.playerId != kPlayerId;
    });
    // Ranks are positions, so equal scores get different ranks: a best of 6000 puts the player at
    // 3 and Corin at 4.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].rank = static_cast<int>(i) + 1;
    return entries;
}

void LocalGamesService::loadScores(const std::string& board, BoardTimeSpan span,
                                   std::function<void(bool, std::vector<BoardScore>)> done) {
    bool ok = isSignedIn();
    // The entries are a snapshot taken now; a score submitted before the answer arrives is not in
    // it. The parameter hides the method of the same name, hence this->.
    std::vector<BoardScore> entries = ok ? this->board(board, span) : std::vector<BoardScore>{};
    answers_.reply(std::move(done), ok, std::move(entries));
}

void LocalGamesService::loadPlayerScore(const std::string& board,
                                        std::function<void(std::optional<BoardScore>)> done) {
    // Stays empty when signed out or when no score was ever submitted to this board.
    std::optional<BoardScore> mine;
    if (isSignedIn())
        for (const BoardScore& e : this->board(board, BoardTimeSpan::allTime))
            if (e.playerId == kPlayerId) mine = e;
    answers_.reply(std::move(done), mine);
}

nlohmann::json& LocalGamesService::achievement(const std::string& id) {
    // Indexing inserts null for an unknown id, which is then filled with defaults, so the first
    // change to an achievement also creates it.
    nlohmann::json& a = state_["achievements"][id];
    if (!a.is_object()) a = {{"percent", 0.0}, {"hidden", false}, {"completed", false}};
    return a;
}

// The shared path of the four achievement calls: each passes only its own edit, and the rules that
// tie percent, completed and hidden together are applied here afterwards, followed by the save and
// the answer.
void LocalGamesService::changeAchievement(const std::string& id, ServiceDone done,
                                          const std::function<void(nlohmann::json&)>& change) {
    if (!signedInOr(done)) return;
    if (id.empty()) {
        answers_.reply(std::move(done), false);
        return;
    }
    nlohmann::json& a = achievement(id);
    change(a);
    // An increment of 10 at 95 gives 105, which is cut to 100 and completes the achievement.
    // Completed is never set back to false, and a completed achievement cannot stay hidden.
    double percent = std::clamp(a["percent"].get<double>(), 0.0, 100.0);
    a["percent"] = percent;
    if (percent >= 100.0) a["completed"] = true;
    if (a["completed"].get<bool>()) a["hidden"] = false;
    bool saved = save();
    answers_.reply(std::move(done), saved);
}

void LocalGamesService::reportProgress(const std::string& id, double percent, ServiceDone done) {
    changeAchievement(id, std::move(done), [percent](nlohmann::json& a) {
        // Progress never goes back: reporting 40 after 60 leaves 60.
        a["percent"] = std::max(a["percent"].get<double>(), percent);
    });
}

void LocalGamesService::unlockAchievement(const std::string& id, ServiceDone done) {
    changeAchievement(id, std::move(done), [](nlohmann::json& a) { a["percent"] = 100.0; });
}

void LocalGamesService::incrementAchievement(const std::string& id, int steps, ServiceDone done) {
    changeAchievement(id, std::move(done), [steps](nlohmann::json& a) {
        // Each step counts as one percent, and a negative count adds nothing.
        a["percent"] = a["percent"].get<double>() + std::max(steps, 0);
    });
}

void LocalGamesService::revealAchievement(const std::string& id, ServiceDone done) {
    // No method here sets hidden to true, so this matters only for entries the file marks as
    // hidden.
    changeAchievement(id, std::move(done), [](nlohmann::json& a) { a["hidden"] = false; });
}

void LocalGamesService::loadAchievements(std::function<void(bool, std::vector<ServiceAchievement>)> done) {
    bool ok = isSignedIn();
    std::vector<ServiceAchievement> list;
    if (ok)
        for (const auto& [id, a] : state_["achievements"].items())
            list.push_back(
                {id, a["percent"].get<double>(), a["hidden"].get<bool>(), a["completed"].get<bool>()});
    answers_.reply(std::move(done), ok, std::move(list));
}

nlohmann::json LocalGamesService::slotOnDisk(const std::string& slot) const {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return nullptr;
    // Reads the file afresh instead of using state_, which still holds what this process last
    // loaded or changed.
    auto read = readState(file_);
    if (!read) return nullptr;
    auto found = (*read)["savedGames"].find(slot);
    return found == (*read)["savedGames"].end() ? nlohmann::json() : *found;
}

void LocalGamesService::showSavedGamePicker(const SavedGamePicker& picker, SlotDone done) {
    std::optional<SavedGameSlot> chosen;
    if (isSignedIn()) {
        // The strict comparison keeps the first of equal times, and the names come in sorted
        // order: with a at 120, b and c at 300, b is chosen.
        for (const auto& [name, stored] : state_["savedGames"].items())
            if (!chosen || stored["playedSeconds"].get<double>() > chosen->playedSeconds)
                chosen = slotOf(name, stored);
        // An empty slot with a true answer stands for a new game, while the same empty slot with
        // false means nothing was chosen.
        if (!chosen && picker.allowCreate) chosen = SavedGameSlot{};
    }
    answers_.reply(std::move(done), chosen.has_value(), chosen.value_or(SavedGameSlot{}));
}

void LocalGamesService::openSavedGame(const std::string& slot, SlotDone done) {
    if (!isSignedIn() || slot.empty()) {
        answers_.reply(std::move(done), false, SavedGameSlot{slot, "", 0.0});
        return;
    }
    nlohmann::json& games = state_["savedGames"];
    nlohmann::json theirs = slotOnDisk(slot);
    bool mine = games.contains(slot);
    bool saved = true;
    // The file's version wins only with strictly more time: 500 there against 300 here is taken,
    // 300 against 300 is not. The null and !mine tests must come first, since indexing a missing
    // slot would insert a null entry.
    if (!theirs.is_null() &&
        (!mine || theirs["playedSeconds"].get<double>() > games[slot]["playedSeconds"].get<double>())) {
        games[slot] = theirs;
        saved = save();
    }
    // An unknown slot opens as an empty one without being added to state_; writeSavedGame()
    // creates it.
    SavedGameSlot opened = games.contains(slot) ? slotOf(slot, games[slot]) : SavedGameSlot{slot, "", 0.0};
    answers_.reply(std::move(done), saved, std::move(opened));
}

void LocalGamesService::writeSavedGame(const std::string& slot, const SavedGame& game, ServiceDone done) {
    if (!signedInOr(done)) return;
    bool saved = false;
    if (!slot.empty()) {
        // Base64 lets arbitrary bytes live in a JSON string, which must be valid UTF-8. The slot
        // is replaced whatever its played time; only openSavedGame() compares times.
        state_["savedGames"][slot] = {{"data", crypto::base64Encode(ByteView(game.data))},
                                      {"description", game.description},
                                      {"playedSeconds", game.playedSeconds}};
        saved = save();
    }
    answers_.reply(std::move(done), saved);
}

void LocalGamesService::readSavedGame(const std::string& slot,
                                      std::function<void(std::optional<SavedGame>)> done) {
    std::optional<SavedGame> game;
    // Reads the copy in memory, so a newer version in the file is seen only after openSavedGame()
    // has taken it over. Signed out, an unknown slot and undecodable data all answer with nothing,
    // the last with a warning.
    const auto& games = state_["savedGames"];
    auto found = games.find(slot);
    if (isSignedIn() && found != games.end()) {
        auto data = crypto::base64Decode((*found)["data"].get<std::string>());
        if (data)
            game = SavedGame{std::move(data).value(), (*found)["description"].get<std::string>(),
                             (*found)["playedSeconds"].get<double>()};
        else
            log::warning("games service: saved game " + slot + ": " + data.error());
    }
    answers_.reply(std::move(done), std::move(game));
}

}  // namespace eng
