// A stored file comes from a folder anyone with access to the device can change. The file
// store's reader must turn any file into a record or its documented error (a DataError), and
// the store's read must fall back (moving a bad file aside) instead of failing. The first byte
// chooses whether the rest is the file itself, or the plain bytes the store then encrypts, so the
// fuzzer reaches the object stream behind the cipher too. The seeds are such records, plain
// (first byte 1) and as the store writes them (first byte 0), a profile that is no file record,
// and bytes that are not DES at all.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "ScratchFiles.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "game/profile/VelaFileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::VelaFileManager;
    namespace fs = std::filesystem;
    static const fs::path dir = [] {
        eng::log::setSink([](eng::log::Level, std::string_view) {});
        fs::path scratch = fuzz_files::scratchDir("stored-file");
        eng::paths::setWritableDir(scratch);
        VelaFileManager::setDefaultCopyDir(scratch / "no-default-copies");
        return scratch;
    }();
    if (size == 0) return 0;
    eng::ByteView rest(data + 1, size - 1);
    eng::Bytes file =
        (data[0] & 1) ? VelaFileManager::cipher().encrypt(rest) : eng::Bytes(rest.begin(), rest.end());
    for (const auto& entry : fs::directory_iterator(dir))
        fs::remove_all(entry.path());
    fs::path stored = dir / "userData.bytes";
    fuzz_files::writeFile(stored, file.data(), file.size());

    VelaFileManager::Record direct;
    try {
        direct = VelaFileManager::readVelaFileData(stored);
    } catch (const eng::DataError&) {
    }

    // The store's own read: the record, or none (there is no default copy) with the file kept aside.
    VelaFileManager::ClearCache();
    VelaFileManager::Record cached = VelaFileManager::getFileData("userData");
    if (static_cast<bool>(cached) != static_cast<bool>(direct)) std::abort();
    if (!cached) {
        if (fs::exists(stored)) std::abort();
        return 0;
    }
    if (cached->fileBody.typeName() != direct->fileBody.typeName()) std::abort();
    if (!VelaFileManager::writeCacheFile("userData")) std::abort();
    if (VelaFileManager::readVelaFileData(stored)->fileBody.typeName() != cached->fileBody.typeName())
        std::abort();
    return 0;
}
