/*
 * Wraps nettle's digests, ciphers and Base64 for callers that hold byte views and text keys.
 * desCbc and tripleDesKey build a checked key schedule; encryption pads to whole 8-byte blocks,
 * and decryption checks the length, decrypts and then strips the padding. One-shot DES encryption
 * runs through DesCbcEncryptor, so the part-by-part form and the whole form share one path. An
 * encryptor takes its update calls, then one finish; a call to either after that throws
 * std::logic_error.
 */
#include "engine/base/Crypto.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace eng::crypto {

namespace {

constexpr std::size_t kBlock = DES_BLOCK_SIZE;

const std::uint8_t* keyBytes(std::string_view key) {
    return asBytes(key).data();
}

std::string sizeError(const char* what, std::size_t want, std::size_t got) {
    return std::string(what) + " must be " + std::to_string(want) + " bytes, got " + std::to_string(got);
}

Bytes pad(ByteView plain) {
    // Between 1 and 8 bytes are added, each holding the count: 5 bytes get three 3s, and 8 bytes
    // get a whole block of eight 8s, so there is padding to strip in every case.
    std::size_t n = kBlock - plain.size() % kBlock;
    Bytes out(plain.begin(), plain.end());
    out.insert(out.end(), n, static_cast<std::uint8_t>(n));
    return out;
}

// Strips PKCS#7 padding in place; false when the padding is not well formed.
bool unpad(Bytes& data) {
    if (data.empty()) return false;
    std::size_t n = data.back();
    // The count must lie in 1 to 8 and fit the data before the check below steps back by it.
    if (n == 0 || n > kBlock || n > data.size()) return false;
    if (!std::all_of(data.end() - static_cast<std::ptrdiff_t>(n), data.end(),
                     [n](std::uint8_t b) { return b == n; }))
        return false;
    data.resize(data.size() - n);
    return true;
}

// An empty string means the length is fine; the decrypting functions test for that before they
// call nettle.
std::string checkCipherLength(const char* cipherName, std::size_t size) {
    if (size == 0) return std::string(cipherName) + " ciphertext is empty";
    if (size % kBlock != 0)
        return std::string(cipherName) + " ciphertext of " + std::to_string(size) +
               " bytes is not a whole number of 8-byte blocks";
    return {};
}

// nettle's cipher callbacks take the context as const void*.
void desEncryptBlocks(const void* ctx, std::size_t n, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), n, dst, src);
}
void desDecryptBlocks(const void* ctx, std::size_t n, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), n, dst, src);
}

Result<des3_ctx> tripleDesKey(std::string_view key) {
    std::array<std::uint8_t, DES3_KEY_SIZE> full{};
    if (key.size() == DES3_KEY_SIZE) {
        std::copy_n(keyBytes(key), DES3_KEY_SIZE, full.begin());
    } else if (key.size() == 2 * DES_KEY_SIZE) {
        // Two-key form: the third key is the first again.
        std::copy_n(keyBytes(key), 2 * DES_KEY_SIZE, full.begin());
        std::copy_n(keyBytes(key), DES_KEY_SIZE, full.begin() + 2 * DES_KEY_SIZE);
    } else {
        return Error{"Triple DES key must be 24 or 16 bytes, got " + std::to_string(key.size())};
    }
    des3_ctx ctx{};
    if (!des3_set_key(&ctx, full.data())) return Error{"Triple DES key has a weak part"};
    return ctx;
}

// A DES key schedule and its chaining vector, checked.
struct DesCbc {
    des_ctx ctx{};
    // nettle overwrites this with the last ciphertext block of each call, which is what lets a
    // later call carry the chain on.
    std::array<std::uint8_t, kBlock> iv{};
};

Result<DesCbc> desCbc(std::string_view key, std::string_view iv) {
    if (key.size() != DES_KEY_SIZE) return Error{sizeError("DES key", DES_KEY_SIZE, key.size())};
    if (iv.size() != kBlock) return Error{sizeError("DES vector", kBlock, iv.size())};
    DesCbc out;
    if (!des_set_key(&out.ctx, keyBytes(key))) return Error{"DES key is a weak key"};
    std::copy_n(keyBytes(iv), kBlock, out.iv.begin());
    return out;
}

}  // namespace

Bytes md5(ByteView data) {
    md5_ctx ctx{};
    md5_init(&ctx);
    md5_update(&ctx, data.size(), data.data());
    Bytes digest(MD5_DIGEST_SIZE);
    md5_digest(&ctx, digest.size(), digest.data());
    return digest;
}

std::string md5Hex(ByteView data) {
    Bytes digest = md5(data);
    // Two digits per byte, 32 for the 16 bytes of MD5; nettle writes no closing zero, so the
    // string is sized exactly.
    std::string hex(BASE16_ENCODE_LENGTH(digest.size()), '\0');
    base16_encode_update(hex.data(), digest.size(), digest.data());
    return hex;
}

struct DesCbcEncryptor::State {
    DesCbc des;
    std::array<std::uint8_t, kBlock> held{};  // the start of a block still to complete
    std::size_t heldSize = 0;
    bool finished = false;

    // Encrypts n whole blocks of src onto the end of out.
    void blocks(const std::uint8_t* src, std::size_t n, Bytes& out) {
        // src must not point into out, because the resize may move its storage. n has to be a
        // multiple of 8, as CBC works on whole blocks.
        std::size_t at = out.size();
        out.resize(at + n);
        cbc_encrypt(&des.ctx, desEncryptBlocks, kBlock, des.iv.data(), n, out.data() + at, src);
    }
};

DesCbcEncryptor::DesCbcEncryptor(std::unique_ptr<State> state) : state_(std::move(state)) {}
DesCbcEncryptor::DesCbcEncryptor(DesCbcEncryptor&&) noexcept = default;
DesCbcEncryptor& DesCbcEncryptor::operator=(DesCbcEncryptor&&) noexcept = default;
DesCbcEncryptor::~DesCbcEncryptor() = default;

Result<DesCbcEncryptor> DesCbcEncryptor::create(std::string_view key, std::string_view iv) {
    auto des = desCbc(key, iv);
    if (!des) return Error{des.error()};
    auto state = std::make_unique<State>();
    state->des = des.value();
    return DesCbcEncryptor(std::move(state));
}

void DesCbcEncryptor::update(ByteView part, Bytes& out) {
    State& s = *state_;
    if (s.finished) throw std::logic_error("DES-CBC: a part given after the text was finished");
    const std::uint8_t* src = part.data();
    std::size_t left = part.size();
    if (s.heldSize > 0) {
        // Tops up the held block first. With 3 bytes held and a part of 10, take is 5, one block
        // goes out, and the other 5 bytes are held in turn.
        std::size_t take = std::min(left, kBlock - s.heldSize);
        std::copy_n(src, take, s.held.begin() + static_cast<std::ptrdiff_t>(s.heldSize));
        s.heldSize += take;
        src += take;
        left -= take;
        if (s.heldSize < kBlock) return;
        s.blocks(s.held.data(), kBlock, out);
        s.heldSize = 0;
    }
    // The rest splits at the last whole block: of 21 bytes, 16 are encrypted straight from the
    // part and 5 are held. heldSize is therefore below 8 whenever update returns.
    std::size_t whole = left - left % kBlock;
    if (whole > 0) s.blocks(src, whole, out);
    std::copy_n(src + whole, left - whole, s.held.begin());
    s.heldSize = left - whole;
}

void DesCbcEncryptor::finish(Bytes& out) {
    State& s = *state_;
    if (s.finished) throw std::logic_error("DES-CBC: the text was finished already");
    // heldSize is below 8, so n is 1 to 8 and the padding matches pad(): an empty text or one of
    // whole blocks ends in a full block of 8s.
    auto n = static_cast<std::uint8_t>(kBlock - s.heldSize);
    std::fill(s.held.begin() + static_cast<std::ptrdiff_t>(s.heldSize), s.held.end(), n);
    s.blocks(s.held.data(), kBlock, out);
    s.heldSize = 0;
    s.finished = true;
}

Result<Bytes> desCbcEncrypt(ByteView plain, std::string_view key, std::string_view iv) {
    auto des = DesCbcEncryptor::create(key, iv);
    if (!des) return Error{des.error()};
    Bytes out;
    out.reserve(plain.size() + kBlock);
    des.value().update(plain, out);
    des.value().finish(out);
    return out;
}

Result<Bytes> desCbcDecrypt(ByteView cipher, std::string_view key, std::string_view iv) {
    auto des = desCbc(key, iv);
    if (!des) return Error{des.error()};
    if (auto bad = checkCipherLength("DES", cipher.size()); !bad.empty()) return Error{bad};
    Bytes data(cipher.size());
    auto& d = des.value();
    cbc_decrypt(&d.ctx, desDecryptBlocks, kBlock, d.iv.data(), cipher.size(), data.data(), cipher.data());
    if (!unpad(data)) return Error{"DES decryption: bad padding (wrong key or damaged data)"};
    return data;
}

Result<Bytes> tripleDesEcbEncrypt(ByteView plain, std::string_view key) {
    auto ctx = tripleDesKey(key);
    if (!ctx) return Error{ctx.error()};
    // Padding first makes the size a multiple of 8, so the copy can be encrypted in place.
    Bytes data = pad(plain);
    // nettle's block functions work block by block, which is ECB.
    des3_encrypt(&ctx.value(), data.size(), data.data(), data.data());
    return data;
}

Result<Bytes> tripleDesEcbDecrypt(ByteView cipher, std::string_view key) {
    auto ctx = tripleDesKey(key);
    if (!ctx) return Error{ctx.error()};
    if (auto bad = checkCipherLength("Triple DES", cipher.size()); !bad.empty()) return Error{bad};
    Bytes data(cipher.size());
    des3_decrypt(&ctx.value(), cipher.size(), data.data(), cipher.data());
    if (!unpad(data)) return Error{"Triple DES decryption: bad padding (wrong key or damaged data)"};
    return data;
}

std::string base64Encode(ByteView data) {
    // Four characters for each 3 bytes begun: 10 bytes give 16 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
    base64_encode_raw(text.data(), data.size(), data.data());
    return text;
}

Result<Bytes> base64Decode(std::string_view text) {
    base64_decode_ctx ctx{};
    base64_decode_init(&ctx);
    // An upper bound from the text's length; written receives the true count. "QUI=" gives room
    // for 3 bytes and 2 are kept.
    Bytes out(BASE64_DECODE_LENGTH(text.size()));
    std::size_t written = out.size();
    if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data()))
        return Error{"Base64: invalid character or misplaced padding"};
    // The update call accepts a text that stops in mid group; this one notices, for example, that
    // "QUI" lacks its "=".
    if (!base64_decode_final(&ctx)) return Error{"Base64: incomplete or missing padding"};
    out.resize(written);
    return out;
}

}  // namespace eng::crypto
