/*
 * Compares the DES, triple DES, MD5 and Base64 functions with known results, in both directions
 * where there are two. Ciphers and decoders return a result that is true on success and otherwise
 * carries an error text, so the tests look at that before they take the value. Expected bytes are
 * written as hex, which hex and unhex translate. Failure tests search the error text for its
 * reason, so the wording of those messages is part of what is checked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/base/Crypto.h"

namespace {

using namespace eng;

// Writes two lower-case digits a byte, high half first, so 0xfa gives "fa". The expected strings
// are lower case too, because they are compared as text.
std::string hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

Bytes unhex(const std::string& text) {
    Bytes out;
    // Stopping at i + 1 keeps substr on full pairs; a lone last digit would be dropped. std::stoi
    // throws on a pair that does not start with a hex digit.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return out;
}

const std::string kKey = "Tq7!Lm2$";
const std::string kIv = "Wp9#Hx4&";
const std::string kFox = "The quick brown fox jumps over the lazy dog";

struct Vector {
    std::string plain;
    std::string cipherHex;
};

// Reference ciphertexts made with `openssl enc -des-cbc` (and -des-ede3 / -des-ede for ECB).
TEST(Crypto, DesCbcMatchesKnownVectorsBothWays) {
    // Padding fills the text up to the next multiple of 8 and is at least one byte long. The 43
    // bytes of kFox take 5 bytes of padding, which makes 48 bytes, or 96 hex digits.
    const Vector vectors[] = {
        {"", "0121a662eb98ba7d"},                          // padding alone fills a block
        {"12345678", "24ee02636bed3f232fcc524ca164a39b"},  // a whole block gets a padding block
        {kFox,
         "8ecd3ef21699c1f7b433b13d5a154757626500b6830d646db777af7921d7bf7d85dae86bcc0110daff50ef3da1f5f2b3"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.plain);
        auto cipher = crypto::desCbcEncrypt(asBytes(v.plain), kKey, kIv);
        ASSERT_TRUE(cipher) << cipher.error();
        EXPECT_EQ(hex(cipher.value()), v.cipherHex);
        // Decryption starts from the expected hex and not from the result above, so an error made
        // the same way in both directions cannot cancel out.
        auto plain = crypto::desCbcDecrypt(unhex(v.cipherHex), kKey, kIv);
        ASSERT_TRUE(plain) << plain.error();
        EXPECT_EQ(toText(plain.value()), v.plain);
    }
}

// Encrypting a text given in parts of any sizes, blocks split across parts included, makes the
// ciphertext of the whole text.
TEST(Crypto, DesCbcInPartsMakesTheCiphertextOfTheWholeText) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += kFox;
    // Sizes 1, 3 and 13 cut across the 8-byte blocks, 8 falls on them, and the last passes
    // everything at once. The text has 40 * 43 = 1720 bytes, which is exactly 215 blocks, so the
    // padding has to come as a block of its own.
    for (std::size_t part : {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{13}, text.size()}) {
        SCOPED_TRACE(part);
        auto des = crypto::DesCbcEncryptor::create(kKey, kIv);
        ASSERT_TRUE(des) << des.error();
        Bytes out;
        // An empty part before any data must leave no trace in the output.
        des.value().update({}, out);
        for (std::size_t at = 0; at < text.size(); at += part)
            des.value().update(asBytes(std::string_view(text).substr(at, part)), out);
        // finish adds the last, padded block. The encryptor is used up after that, and a later
        // update throws instead of adding to a closed ciphertext.
        des.value().finish(out);
        EXPECT_EQ(out, crypto::desCbcEncrypt(asBytes(text), kKey, kIv).value());
        EXPECT_THROW(des.value().update(asBytes("late"), out), std::logic_error);
    }
    EXPECT_FALSE(crypto::DesCbcEncryptor::create("short", kIv));
}

// A 24-character key holds three DES keys, and a 16-character key holds two, the first of which
// serves again as the third. ECB takes no initial vector, so key and text alone decide the
// ciphertext.
TEST(Crypto, TripleDesEcbMatchesKnownVectorsForBothKeyForms) {
    const struct {
        std::string key, plain, cipherHex;
    } vectors[] = {
        {"0123456789abcdefFEDCBA98", "", "49fd035fab170c3e"},
        {"0123456789abcdefFEDCBA98", kFox,
         "d540dbd5f528dccc7ce045d535095b910bf9a778127926fe1757addf7131d2b1207ccc91979f6aeee810bd89871df8b8"},
        {"0123456789abcdef", "", "fa5916059a76b93b"},
        {"0123456789abcdef", kFox,
         "e72bba2b1fb4087092de48011dffaa1fd975fbf8dde427fbae1ba3c26f0326ef9ffde7271252386e7bdea414d4381251"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.key + " / " + v.plain);
        auto cipher = crypto::tripleDesEcbEncrypt(asBytes(v.plain), v.key);
        ASSERT_TRUE(cipher) << cipher.error();
        EXPECT_EQ(hex(cipher.value()), v.cipherHex);
        auto plain = crypto::tripleDesEcbDecrypt(unhex(v.cipherHex), v.key);
        ASSERT_TRUE(plain) << plain.error();
        EXPECT_EQ(toText(plain.value()), v.plain);
    }
}

TEST(Crypto, DecryptionOfBadInputFailsWithAReason) {
    Bytes good = crypto::desCbcEncrypt(asBytes(kFox), kKey, kIv).value();
    Bytes badPadding = good;
    badPadding.back() ^= 0x01;  // garbles the last block, so its padding
    Bytes truncated(good.begin(), good.end() - 3);
    // Each case spoils one argument of a call that would otherwise succeed. Cutting 3 bytes from
    // 48 leaves 45, not a multiple of 8. The wrong key differs in more than the lowest bit of its
    // first byte; DES ignores that bit, so a change there alone would still decrypt. A wrong key
    // shows up through the padding and could pass by chance, but these inputs always give the same
    // outcome. Eight bytes of 0x01 are one of the known weak DES keys.
    const struct {
        const char* name;
        Bytes cipher;
        std::string key, iv, reason;
    } cases[] = {
        {"empty", {}, kKey, kIv, "empty"},
        {"not whole blocks", truncated, kKey, kIv, "not a whole number"},
        {"damaged last block", badPadding, kKey, kIv, "bad padding"},
        {"wrong key", good, "Xq7!Lm2$", kIv, "bad padding"},
        {"short key", good, "short", kIv, "key must be 8 bytes, got 5"},
        {"long vector", good, kKey, "123456789", "vector must be 8 bytes, got 9"},
        {"weak key", good, std::string(8, '\x01'), kIv, "weak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = crypto::desCbcDecrypt(c.cipher, c.key, c.iv);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
    }
    // One full block gets past the length check, so it is the padding that must be refused. The 12
    // bytes on the next line already fail on length.
    EXPECT_FALSE(crypto::tripleDesEcbDecrypt(unhex("0011223344556677"), "0123456789abcdef"));
    EXPECT_FALSE(crypto::tripleDesEcbDecrypt(Bytes(12), "0123456789abcdef"));
    EXPECT_NE(crypto::tripleDesEcbEncrypt(asBytes("x"), "too short").error().find("24 or 16"),
              std::string::npos);
}

TEST(Crypto, Md5KnownDigests) {
    // RFC 1321 test suite.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    // The hex form and the raw digest are checked against the same string. The 80-digit text is
    // longer than MD5's 64-byte block, so it needs more than one round of input.
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(crypto::md5Hex(text), digest) << text;
        EXPECT_EQ(hex(crypto::md5(asBytes(text))), digest) << text;
    }
}

TEST(Crypto, Base64RoundTripsTheStandardVectors) {
    // RFC 4648 section 10.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(crypto::base64Encode(plain), text);
        auto back = crypto::base64Decode(text);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(toText(back.value()), plain);
    }
    // Covers every byte value, including zero and those above 127. As 256 is 85 * 3 + 1, the
    // encoded text also ends in "==".
    Bytes all(256);
    for (int i = 0; i < 256; ++i)
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(crypto::base64Decode(crypto::base64Encode(all)).value(), all);
    // Line breaks inside the text are skipped, as in Base64 that was wrapped into lines.
    EXPECT_EQ(toText(crypto::base64Decode("Zm9v\r\nYmFy").value()), "foobar");
}

TEST(Crypto, Base64DecodeRejectsBadText) {
    // Decoding is strict: missing padding, the "-" and "_" of the URL alphabet, data after the
    // padding and padding at the front are all refused. The last text ends in bytes above 127,
    // which are negative where char is signed and must not be used as a table index as they are.
    for (const char* bad : {"Zg", "Zg=", "Zm9", "Z", "Zm9v!", "Zm9v-_", "Zg==Zg==", "=Zg=", "Zm9v\xC3\xA9"}) {
        auto r = crypto::base64Decode(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_NE(r.error().find("Base64"), std::string::npos);
    }
}

}  // namespace
