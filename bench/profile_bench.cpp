// Saving and reading the profile. The profile holds every season of the content (11 seasons of
// 30 rounds, the single rounds with their missions). A save through the file store (object
// stream, encryption, atomic write keeping a backup, file and folder synced) is measured against
// a plain write and fsync of as many bytes over a file of the same folder, in the same run; the
// "ratio" counter is save time over plain time. The parts of a save and the bare atomic write
// (no stream, no cipher, no backup) are measured the same way, so the floor the disk sets shows.
// The read is a cold one: the cache is emptied first.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "game/profile/UserData.h"
#include "game/profile/VelaFileManager.h"
#include "support/RealContent.h"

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
    auto user = std::make_shared<game::UserData>();
    user->CoinNum(123456);
    user->purchasedItem = {"bw01", "aw01", "bs01", "qv01", "gl01", "ch01", "bw02", "aw02"};
    user->currentEquippedItem = {"bw02", "aw02", "bs01", "qv01", "gl01", "ch01"};
    user->recordData.GrowSeasonLists(testsupport::realContent().huntingMissionCountRatioPerLevel);
    for (auto& season : user->recordData.singleSeasonInfo)
        for (auto& round : season.roundInfo)
            round.bestScore = 85 + round.roundNumber;
    for (int i = 0; i < 10; ++i)
        user->SetFlag("flag" + std::to_string(i), i);
    return std::make_shared<game::VelaFileData>(game::VelaFileVersion::Parse("1.0"), "userData",
                                                game::VelaFileVersionControlType::noControl,
                                                eng::StreamObject(user));
}

// The baseline: the same bytes over an existing file (after the first round), opened as the
// atomic write opens its temporary file, then fsync.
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

// Sums of milliseconds per part, reported as means per iteration.
struct Parts {
    void add(const char* name, Clock::duration d) { sums[name] += seconds(d) * 1e3; }
    void report(benchmark::State& state) const {
        auto n = static_cast<double>(state.iterations());
        for (const auto& [name, sum] : sums)
            state.counters[name] = sum / n;
    }
    std::map<std::string, double> sums;
};

// Runs `save` and a plain write and sync of `bytes` in turn; the manual time is the save's.
// `save(parts)` returns false on failure and may time its own parts.
template <typename Save>
void againstPlainWrite(benchmark::State& state, const Scratch& scratch, const eng::Bytes& bytes, Save save) {
    Parts parts;
    double saving = 0, plain = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (!save(parts)) state.SkipWithError("the save failed");
        Clock::time_point saved = Clock::now();
        plainWriteAndSync(scratch.dir() / "plain.bytes", bytes);
        Clock::time_point written = Clock::now();
        state.SetIterationTime(seconds(saved - start));
        saving += seconds(saved - start);
        plain += seconds(written - saved);
    }
    auto n = static_cast<double>(state.iterations());
    parts.report(state);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["save_ms"] = saving / n * 1e3;
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["ratio"] = saving / plain;
}

// The profile in the cache and the size of its stored bytes.
eng::Bytes cacheFullProfile() {
    game::VelaFileManager::InsertFileDataToCache("userData", fullProfile());
    return *game::VelaFileManager::ObjectToByteArray("userData");
}

void SaveAgainstPlainWrite(benchmark::State& state) {
    Scratch scratch;
    eng::Bytes sameSize = cacheFullProfile();
    againstPlainWrite(state, scratch, sameSize,
                      [](Parts&) { return game::VelaFileManager::writeCacheFile("userData"); });
}
BENCHMARK(SaveAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same save step by step: the object stream, the cipher, the atomic write with its backup.
void SavePartsAgainstPlainWrite(benchmark::State& state) {
    Scratch scratch;
    eng::Bytes sameSize = cacheFullProfile();
    auto record = game::VelaFileManager::GetVelaFileData("userData");
    fs::path file = scratch.dir() / "parts.bytes";
    fs::path backup = scratch.dir() / "parts.bytes.backup";
    againstPlainWrite(state, scratch, sameSize, [&](Parts& parts) {
        Clock::time_point start = Clock::now();
        eng::Bytes plain = eng::writeStream(*record);
        Clock::time_point streamed = Clock::now();
        eng::Bytes sealed = game::VelaFileManager::cipher().encrypt(plain);
        Clock::time_point encrypted = Clock::now();
        bool ok = eng::files::writeAtomic(file, sealed, backup).ok();
        parts.add("stream_ms", streamed - start);
        parts.add("cipher_ms", encrypted - streamed);
        parts.add("write_ms", Clock::now() - encrypted);
        return ok;
    });
}
BENCHMARK(SavePartsAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The floor under the save: the atomic write alone (temporary file synced, renamed, folder
// synced), without the stream, the cipher or the backup; and, for comparison, a plain write of
// a new file each time ("fresh_ms"), which the disk does faster than a rewrite.
void AtomicWriteAgainstPlainWrite(benchmark::State& state) {
    Scratch scratch;
    eng::Bytes sameSize = cacheFullProfile();
    int n = 0;
    againstPlainWrite(state, scratch, sameSize, [&](Parts& parts) {
        bool ok = eng::files::writeAtomic(scratch.dir() / "atomic.bytes", sameSize).ok();
        fs::path fresh = scratch.dir() / ("fresh-" + std::to_string(n++ % 2));
        ::unlink(fresh.c_str());
        Clock::time_point start = Clock::now();
        plainWriteAndSync(fresh, sameSize);
        parts.add("fresh_ms", Clock::now() - start);
        return ok;
    });
}
BENCHMARK(AtomicWriteAgainstPlainWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ReadProfileCold(benchmark::State& state) {
    Scratch scratch;
    cacheFullProfile();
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

// The same two as a save does them: the cipher works on a second thread while the stream is
// being written, so the pair costs little more than the cipher alone.
void StreamAndEncryptOverlapped(benchmark::State& state) {
    auto record = fullProfile();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::VelaFileManager::cipher().seal(*record));
}
BENCHMARK(StreamAndEncryptOverlapped)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

