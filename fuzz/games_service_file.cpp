// The local games service keeps the player's scores, achievements and saved games in a JSON
// file of the writable folder, which anything on the device may have changed. Any file must
// either be read as it stands (every score, achievement and saved game answered as the file
// has it) or be moved aside with the service starting empty. Either way the service must then
// take new results, save them and read them back from its own file.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "QuietLog.h"
#include "ScratchFiles.h"
#include "engine/services/LocalGamesService.h"

namespace {

namespace fs = std::filesystem;
using eng::LocalGamesService;
using nlohmann::json;

bool sameScore(const json& stored, long long score) {
    if (stored.is_number_unsigned())
        return score >= 0 && static_cast<std::uint64_t>(score) == stored.get<std::uint64_t>();
    return stored.is_number_integer() && stored.get<std::int64_t>() == score;
}

void frames(LocalGamesService& service) {
    for (int i = 0; i < 3; ++i)
        service.poll(0.016);
}

std::optional<eng::BoardScore> playerScore(LocalGamesService& service, const std::string& board) {
    std::optional<eng::BoardScore> mine;
    bool answered = false;
    service.loadPlayerScore(board, [&](std::optional<eng::BoardScore> s) {
        mine = std::move(s);
        answered = true;
    });
    frames(service);
    if (!answered) std::abort();
    return mine;
}

std::vector<eng::ServiceAchievement> achievements(LocalGamesService& service) {
    std::vector<eng::ServiceAchievement> list;
    bool answered = false;
    service.loadAchievements([&](bool ok, std::vector<eng::ServiceAchievement> a) {
        if (ok != service.isSignedIn()) std::abort();
        list = std::move(a);
        answered = true;
    });
    frames(service);
    if (!answered) std::abort();
    return list;
}

// The service answers what the file it kept says.
void checkReadAsItStands(LocalGamesService& service, const json& file) {
    if (service.isSignedIn() != file.at("signedIn").get<bool>()) std::abort();
    service.signIn({});
    for (const auto& [id, board] : file.at("boards").items()) {
        auto mine = playerScore(service, id);
        if (!mine || !sameScore(board.at("best"), mine->score)) std::abort();
    }
    auto list = achievements(service);
    if (list.size() != file.at("achievements").size()) std::abort();
    for (const auto& a : list) {
        const json& stored = file.at("achievements").at(a.id);
        if (stored.at("percent").get<double>() != a.percentCompleted || stored.at("hidden") != a.hidden ||
            stored.at("completed") != a.completed)
            std::abort();
    }
    for (const auto& item : file.at("savedGames").items()) {
        const json& stored = item.value();
        bool answered = false;
        service.readSavedGame(item.key(), [&](std::optional<eng::SavedGame> game) {
            answered = true;
            if (game && (game->description != stored.at("description").get<std::string>() ||
                         game->playedSeconds != stored.at("playedSeconds").get<double>()))
                std::abort();
        });
        frames(service);
        if (!answered) std::abort();
    }
}

// New results on every board, achievement and slot the file had, and on new ones.
void addResults(LocalGamesService& service, const json& file) {
    std::vector<std::string> boards = {"fuzz"}, ids = {"fuzz.a"}, slots = {"fuzz"};
    if (file.is_object() && file.contains("boards") && file["boards"].is_object())
        for (const auto& [id, b] : file["boards"].items())
            boards.push_back(id);
    if (file.is_object() && file.contains("achievements") && file["achievements"].is_object())
        for (const auto& [id, a] : file["achievements"].items())
            ids.push_back(id);
    service.signIn({});
    int answers = 0;
    int asked = 0;
    auto count = [&answers](bool ok) { answers += ok ? 1 : 0; };
    for (const auto& b : boards) {
        service.submitScore(b, 777, count);
        ++asked;
    }
    for (const auto& id : ids) {
        service.incrementAchievement(id, 30, count);
        service.reportProgress(id, 55.5, count);
        service.revealAchievement(id, count);
        asked += id.empty() ? 0 : 3;
    }
    service.unlockAchievement("fuzz.done", count);
    service.writeSavedGame("fuzz", {eng::toBytes("saved"), "fuzz game", 12.5}, count);
    asked += 2;
    frames(service);
    if (answers != asked) std::abort();
    for (const auto& b : boards) {
        auto mine = playerScore(service, b);
        if (!mine || mine->score < 777) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    const fs::path& dir = fuzz_files::scratchDir("games-service");
    for (const auto& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
    const fs::path file = dir / "gamesService.json";
    fuzz_files::writeFile(file, data, size);
    const json read = json::parse(data, data + size, nullptr, false);

    {
        LocalGamesService service(file);
        const bool kept = fs::exists(file);
        std::size_t entries = 0;
        for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it)
            ++entries;
        // A file is read as it stands or kept aside, never lost.
        if (entries != 1) std::abort();
        if (kept) {
            if (read.is_discarded()) std::abort();
            checkReadAsItStands(service, read);
        } else if (service.isSignedIn() != true || !achievements(service).empty()) {
            std::abort();
        }
        addResults(service, kept ? read : json());
    }
    LocalGamesService again(file);
    if (!fs::exists(file) || playerScore(again, "fuzz")->score != 777) std::abort();
    if (achievements(again).empty()) std::abort();
    return 0;
}
