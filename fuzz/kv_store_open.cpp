// The settings store is an SQLite file on the device, which a crash, a full disk or another
// program may have damaged. Opening it must never crash: a file it cannot use is moved aside
// untouched and the store starts empty, and whatever it opens must keep a value it saved
// across a reopen.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "QuietLog.h"
#include "ScratchFiles.h"
#include "engine/store/SqliteKeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// The settings the game reads, of each stored type.
void readSettings(const eng::KeyValueStore& store) {
    (void)store.getInt("fps", 60);
    (void)store.getInt("controlType");
    (void)store.getFloat("musicVolume", 1.0f);
    (void)store.getFloat("effectVolume", 1.0f);
    (void)store.getString("language", "english");
    (void)store.has("socialLogin");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_log::quiet();
    // A fresh folder each time: the store leaves its WAL and moved-aside files beside it.
    const fs::path dir = fuzz_files::scratchDir("kv") / "store";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz_files::writeFile(file, data, size);

    bool saved = false;
    {
        eng::SqliteKeyValueStore store(file);
        readSettings(store);
        if (const auto& aside = store.movedAside()) {
            if (fuzz_files::readFile(*aside) != bytes) std::abort();  // the bad file is kept as it was
            if (store.has("fps") || store.has("musicVolume") || store.has("language")) std::abort();
        }
        store.setInt("fuzz", 7);
        store.setString("language", "korean");
        saved = store.save();
        // Nothing else holds the file and the disk has room, so a store that kept its file must
        // be able to save into it.
        if (store.persistent() != saved) std::abort();
    }
    if (saved) {
        eng::SqliteKeyValueStore again(file);
        if (again.movedAside()) std::abort();  // a file the store wrote itself must open
        if (again.getInt("fuzz") != 7 || again.getString("language") != "korean") std::abort();
        readSettings(again);
    }
    return 0;
}
