/*
 * Encrypts stored bytes with DES-CBC and decrypts them again, using a key and vector checked once
 * in the constructor. Whole buffers go through encrypt and decrypt, while sealWritten passes parts
 * through a relay to the cipher as the writer produces them. Failures that the crypto layer
 * returns as results leave here as eng::DataError.
 */
#include "game/profile/FileCipher.h"

#include <algorithm>

#include "engine/base/Crypto.h"
#include "engine/base/Errors.h"
#include "engine/base/PartRelay.h"
#include "game/core/VelaConst.h"

namespace game {

namespace {

void check(const std::string& what, const std::string& text) {
    // Works whether char is signed or not: a byte such as 0xC3 is either negative or above 0x7f
    // and fails both ways. NUL and 0x7f are refused as well.
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7f; });
    if (text.size() != 8 || !ascii)
        throw eng::DataError("file store: the cipher " + what + " must be 8 ASCII characters, got " +
                             std::to_string(text.size()) + (ascii ? "" : " with other characters"));
}

}  // namespace

FileCipher::FileCipher(std::string key, std::string iv) : key_(std::move(key)), iv_(std::move(iv)) {
    check("key", key_);
    check("vector", iv_);
}

FileCipher FileCipher::fromConfig(const eng::Config& config) {
    // Only an absent setting falls back to the default. One of the wrong type throws, so a mistake
    // in the configuration does not silently select another key.
    auto setting = [&](const char* pointer, std::string_view fallback) {
        const nlohmann::json* value = config.find(pointer);
        if (!value) return std::string(fallback);
        if (!value->is_string())
            throw eng::DataError(std::string("config.json ") + pointer + ": expected text");
        return value->get<std::string>();
    };
    return FileCipher(setting("/fileStore/cipherKey", VelaConst::encryptKey1),
                      setting("/fileStore/cipherVector", VelaConst::encryptKey2));
}

eng::Bytes FileCipher::encrypt(eng::ByteView plain) const {
    auto sealed = eng::crypto::desCbcEncrypt(plain, key_, iv_);
    if (!sealed) throw eng::DataError("file store: " + sealed.error());
    return std::move(sealed).value();
}

eng::Bytes FileCipher::decrypt(eng::ByteView sealed) const {
    auto plain = eng::crypto::desCbcDecrypt(sealed, key_, iv_);
    if (!plain) throw eng::DataError("cannot be decrypted: " + plain.error());
    return std::move(plain).value();
}

void FileCipher::sealWritten(const std::function<void(const eng::StreamPart&)>& write,
                             const eng::StreamPart& sealedPart) const {
    // Declared before the relay, whose consumer holds it by reference, so it is destroyed after
    // the relay.
    auto des = eng::crypto::DesCbcEncryptor::create(key_, iv_);
    if (!des) throw eng::DataError("file store: " + des.error());
    // The consumer gives back to the relay it belongs to; it runs only once parts are put.
    eng::PartRelay relaying([&](eng::ByteView part) {
        eng::Bytes sealed;
        // DES works in blocks of 8 bytes, so a short part may yield no output yet; empty results
        // are not given back.
        des.value().update(part, sealed);
        if (!sealed.empty()) relaying.giveBack(std::move(sealed));
    });
    write([&](eng::ByteView part) { relaying.put(part); });
    // The relay is finished before the cipher because the closing block depends on every part
    // before it and has to be delivered last.
    relaying.finish(sealedPart);
    eng::Bytes last;
    // The padding is added here: 1024 plain bytes, already whole blocks, still gain one block and
    // become 1032.
    des.value().finish(last);
    sealedPart(last);
}

eng::StreamObject FileCipher::open(eng::ByteView bytes) const {
    return eng::readStream(decrypt(bytes));
}

}  // namespace game
