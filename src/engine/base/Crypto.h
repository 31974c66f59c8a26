#pragma once
// The digests and ciphers of stored files and outside answers, over nettle: MD5, DES in CBC mode
// and Triple DES in ECB mode, both with PKCS#7 padding, and Base64. Keys and vectors are texts
// whose bytes are the key bytes. Nothing here throws: bad keys, damaged ciphertext and bad
// Base64 come back as failed results naming the fault.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace eng::crypto {

// The 16 digest bytes, and the same as 32 lowercase hex digits.
Bytes md5(ByteView data);
std::string md5Hex(ByteView data);
inline std::string md5Hex(std::string_view text) {
    return md5Hex(asBytes(text));
}

// DES-CBC: key and iv are 8 bytes each. Weak DES keys are refused. DES ignores the low bit of
// every key byte (the parity bit), so keys that differ only there are the same key.
Result<Bytes> desCbcEncrypt(ByteView plain, std::string_view key, std::string_view iv);
// Fails for a bad key or iv, a ciphertext that is empty or not whole blocks, or bad padding.
Result<Bytes> desCbcDecrypt(ByteView cipher, std::string_view key, std::string_view iv);

// The same cipher over a text given in parts: the bytes it returns, joined, are the bytes
// desCbcEncrypt makes of the parts joined. Each part's whole blocks are encrypted at once; the
// bytes after the last whole block wait for the next part or for finish.
class DesCbcEncryptor {
public:
    // Fails as desCbcEncrypt does for a bad key or iv.
    static Result<DesCbcEncryptor> create(std::string_view key, std::string_view iv);
    DesCbcEncryptor(DesCbcEncryptor&&) noexcept;
    DesCbcEncryptor& operator=(DesCbcEncryptor&&) noexcept;
    ~DesCbcEncryptor();

    // Appends the ciphertext of the whole blocks now at hand to `out`.
    void update(ByteView part, Bytes& out);
    // Pads what is left and appends its ciphertext; the text is complete after it.
    void finish(Bytes& out);

private:
    struct State;
    explicit DesCbcEncryptor(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// Triple DES (encrypt-decrypt-encrypt) in ECB mode: a 24-byte key K1 K2 K3, or a 16-byte key
// K1 K2 that stands for K1 K2 K1. Keys with a weak part are refused.
Result<Bytes> tripleDesEcbEncrypt(ByteView plain, std::string_view key);
Result<Bytes> tripleDesEcbDecrypt(ByteView cipher, std::string_view key);

// Standard alphabet with "=" padding.
std::string base64Encode(ByteView data);
inline std::string base64Encode(std::string_view text) {
    return base64Encode(asBytes(text));
}
// Accepts the standard alphabet with complete padding; ASCII white space between characters is
// skipped. Anything else (other characters, missing or misplaced padding) fails.
Result<Bytes> base64Decode(std::string_view text);

}  // namespace eng::crypto
