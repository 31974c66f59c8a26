// Saving and reading the profile. The profile holds every season of the content (11 seasons of
// 30 rounds, the single rounds with their missions). A save through the file store (object
// stream, encryption, atomic write keeping a backup, file and folder synced) is measured against
// a plain write and sync of as many bytes to the same folder, in the same run; the "ratio"
// counter is save time over plain time. The read is a cold one: the cache is emptied first.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "game/content/ContentFolder.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/ItemOriginalData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/profile/ProfileStore.h"
#include "game/profile/VelaFileManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A writable folder of the benchmark's own, on the same disk as the build.
class Scratch {
public:
    Scratch() : dir_(fs::current_path() / ("profile_bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        eng::paths::setWritableDir(dir_);
        game::VelaFileManager::ClearCache();
    }
    ~Scratch() {
        game::VelaFileManager::ClearCache();
        eng::paths::setWritableDir({});
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

std::shared_ptr<game::VelaFileData> fullProfile() {
    static const game::AppData appData = [] {
        game::ContentFolder content = game::ContentFolder::load(game::ContentFolder::defaultDir());
        content.RegisterAll(true);
        game::ItemOriginalData::MakeList();
        game::SingleSeasonOrigianlData::MakeList();
        game::DualSeasonOrigianlData::MakeList();
        game::HuntingSeasonOriginalData::MakeList();
        return content.appData;
    }();
    auto user = std::make_shared<game::UserData>();
    user->CoinNum(123456);
    user->purchasedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01", "bw02", "aw02"};
    user->currentEquippedItem = {"bw02", "aw02", "bs01", "qv01", "gl01", "ch01"};
    user->recordData.GrowSeasonLists(appData.huntingMissionCountRatioPerLevel);
    for (auto& season : user->recordData.singleSeasonInfo)
        for (auto& round : season.roundInfo)
            round.bestScore = 85 + round.roundNumber;
    for (int i = 0; i < 10; ++i)
        user->SetFlag("flag" + std::to_string(i), i);
    return std::make_shared<game::VelaFileData>(game::VelaFileVersion::Parse("1.0"), "userData",
                                                game::VelaFileVersionControlType::noControl,
                                                eng::StreamObject(user));
}

void plainWriteAndSync(const fs::path& file, eng::ByteView bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Runs `save` and a plain write and sync of `bytes` in turn; the manual time is the save's.
template <typename Save>
void againstPlainWrite(benchmark::State& state, const Scratch& scratch, const eng::Bytes& bytes, Save save) {
    double saving = 0, plain = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (!save()) state.SkipWithError("the save failed");
        Clock::time_point saved = Clock::now();
        plainWriteAndSync(scratch.dir() / "plain.bytes", bytes);
        Clock::time_point written = Clock::now();
        state.SetIterationTime(seconds(saved - start));
        saving += seconds(saved - start);
        plain += seconds(written - saved);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["save_ms"] = saving / n * 1e3;
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["ratio"] = saving / plain;
}

void SaveAgainstPlainWrite(benchmark::State& state) {
    Scratch scratch;
    game::VelaFileManager::InsertFileDataToCache("userData", fullProfile());
    eng::Bytes sameSize = *game::VelaFileManager::ObjectToByteArray("userData");
    againstPlainWrite(state, scratch, sameSize,
                      [] { return game::VelaFileManager::writeCacheFile("userData"); });
}
BENCHMARK(SaveAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The floor under the save: the atomic write alone (temporary file synced, renamed, folder
// synced), without the stream, the cipher or the backup.
void AtomicWriteAgainstPlainWrite(benchmark::State& state) {
    Scratch scratch;
    game::VelaFileManager::InsertFileDataToCache("userData", fullProfile());
    eng::Bytes sameSize = *game::VelaFileManager::ObjectToByteArray("userData");
    againstPlainWrite(state, scratch, sameSize,
                      [&] { return eng::files::writeAtomic(scratch.dir() / "atomic.bytes", sameSize).ok(); });
}
BENCHMARK(AtomicWriteAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ReadProfileCold(benchmark::State& state) {
    Scratch scratch;
    game::VelaFileManager::InsertFileDataToCache("userData", fullProfile());
    if (!game::VelaFileManager::writeCacheFile("userData")) state.SkipWithError("the save failed");
    for (auto _ : state) {
        game::VelaFileManager::ClearCache();
        auto record = game::VelaFileManager::getFileData("userData");
        if (!record || !record->fileBody.is<game::UserData>()) state.SkipWithError("the read failed");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(ReadProfileCold)->Unit(benchmark::kMillisecond);

// The parts of a save without the disk: the object stream, then the cipher.
void StreamAndEncrypt(benchmark::State& state) {
    auto record = fullProfile();
    for (auto _ : state) {
        eng::Bytes plain = eng::writeStream(*record);
        benchmark::DoNotOptimize(game::VelaFileManager::cipher().encrypt(plain));
    }
}
BENCHMARK(StreamAndEncrypt)->Unit(benchmark::kMillisecond);

}  // namespace
