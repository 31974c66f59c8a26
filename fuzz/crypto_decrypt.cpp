// Stored files and cloud copies are decrypted, and some texts Base64-decoded, from bytes that may
// be anything. Failures must be results; whatever decrypts must encrypt back to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Crypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng;
    const ByteView input(data, size);
    const std::string_view key = "k3Y!dEs8", iv = "iV#0a9Z1", key3 = "three-key-triple-DES-key";

    if (auto plain = crypto::desCbcDecrypt(input, key, iv)) {
        auto back = crypto::desCbcEncrypt(plain.value(), key, iv);
        if (!back || back.value() != Bytes(input.begin(), input.end())) std::abort();
    }
    if (auto plain = crypto::tripleDesEcbDecrypt(input, key3)) {
        auto back = crypto::tripleDesEcbEncrypt(plain.value(), key3);
        if (!back || back.value() != Bytes(input.begin(), input.end())) std::abort();
    }
    if (auto bytes = crypto::base64Decode(std::string_view(reinterpret_cast<const char*>(data), size))) {
        auto again = crypto::base64Decode(crypto::base64Encode(bytes.value()));
        if (!again || again.value() != bytes.value()) std::abort();
    }
    (void)crypto::md5Hex(input);
    return 0;
}
