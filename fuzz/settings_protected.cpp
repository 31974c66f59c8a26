// A protected setting is read back from a store anyone can edit. Whatever it holds must read as
// some text or as empty, never crash; what is written must read back.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "game/profile/SettingData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::SettingData;
    static const std::string secret = [] {
        eng::log::setSink([](eng::log::Level, std::string_view) {});
        SettingData::UseStore(std::make_unique<eng::MemoryKeyValueStore>());
        return SettingData::GetSecretKey("fuzzingkey");
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string name = eng::crypto::md5Hex(std::string_view("claim"));

    SettingData::Store().setString(name, bytes);
    (void)SettingData::GetSequreString("claim", secret);
    if (!SettingData::SetSequreString("claim", bytes, secret)) std::abort();
    if (SettingData::GetSequreString("claim", secret) != bytes) std::abort();
    return 0;
}
