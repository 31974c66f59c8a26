#pragma once
// How the file store turns objects into stored bytes and back: the object stream, then DES in
// CBC mode with PKCS#7 padding. Key and vector are texts of 8 ASCII characters whose codes are
// the key and vector bytes; they are deployment settings ("/fileStore/cipherKey" and
// "/fileStore/cipherVector" in config.json) with VelaConst's values as their defaults.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Config.h"
#include "engine/reflect/ObjectStream.h"

namespace game {

class FileCipher {
public:
    // Throws eng::DataError unless key and vector are 8 ASCII characters each.
    FileCipher(std::string key, std::string iv);
    // The settings of a configuration; throws eng::DataError for a malformed setting.
    static FileCipher fromConfig(const eng::Config& config);

    // Throw eng::DataError (bad bytes, wrong key) or eng::StreamError (what the stream cannot
    // hold or read).
    // The stream is handed to the cipher in parts while it is written, so the two overlap.
    template <typename T>
    eng::Bytes seal(const T& object) const {
        eng::Bytes sealed;
        sealed.reserve(16 * 1024);
        sealTo(object, [&](eng::ByteView part) { sealed.insert(sealed.end(), part.begin(), part.end()); });
        return sealed;
    }
    // The same bytes handed to `sealedPart` in order, on this thread, as the cipher makes them:
    // a save writes the start of its file while the cipher still works on the rest.
    template <typename T>
    void sealTo(const T& object, const eng::StreamPart& sealedPart) const {
        sealWritten([&](const eng::StreamPart& part) { eng::writeStreamInParts(object, part, kPart); },
                    sealedPart);
    }
    eng::StreamObject open(eng::ByteView bytes) const;
    template <typename T>
    std::shared_ptr<T> open(eng::ByteView bytes) const {
        eng::StreamObject object = open(bytes);
        auto typed = object.as<T>();
        if (!typed)
            throw eng::StreamError("expected " + eng::stream::kindOf<T>().name + ", the file holds " +
                                   object.typeName());
        return typed;
    }

    eng::Bytes encrypt(eng::ByteView plain) const;
    eng::Bytes decrypt(eng::ByteView sealed) const;

private:
    // Large enough that the hand-over costs little next to the cipher's work on a part, small
    // enough that a profile of some kilobytes is cut in several.
    static constexpr std::size_t kPart = 1024;
    void sealWritten(const std::function<void(const eng::StreamPart&)>& write,
                     const eng::StreamPart& sealedPart) const;

    std::string key_;
    std::string iv_;
};

}  // namespace game
