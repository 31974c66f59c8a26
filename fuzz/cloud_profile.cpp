// A cloud save slot's bytes come from the games service, written by any device or anyone. Any
// bytes must give a profile or a failed result, never a crash or an exception; a profile read
// must write back and read again to the same bytes. Seeds: a bare profile, a cut one, a
// profile inside a file record (refused: the cloud holds the profile alone).

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "game/saves/CloudProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::log::setSink([](eng::log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    auto read = game::CloudProfile::Read(eng::ByteView(data, size));
    if (!read) {
        if (read.error().empty()) std::abort();
        return 0;
    }
    eng::Bytes written = game::CloudProfile::Write(read.value());
    auto again = game::CloudProfile::Read(written);
    if (!again || game::CloudProfile::Write(again.value()) != written) std::abort();
    return 0;
}
