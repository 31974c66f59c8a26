// The object stream reads stored files and cloud copies. Any bytes must give an object of a
// stored type or a StreamError, never a crash; an object read must write back and read again
// to the same bytes. The seeds are streams the object stream wrote: a profile record, a bare
// profile, a hashtable and a map-of-hashtables record with every kind of value, and a cut one.

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/reflect/ObjectStream.h"
#include "game/profile/VelaFileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        eng::log::setSink([](eng::log::Level, std::string_view) {});
        game::VelaFileManager::RegisterStoredTypes();
        return true;
    }();
    (void)ready;
    eng::StreamObject object;
    try {
        object = eng::readStream(eng::ByteView(data, size));
    } catch (const eng::StreamError&) {
        return 0;
    }
    if (object.empty()) std::abort();
    eng::Bytes written = eng::writeStream(object);
    eng::StreamObject again = eng::readStream(written);
    if (!again.sameTypeAs(object) || eng::writeStream(again) != written) std::abort();
    return 0;
}
