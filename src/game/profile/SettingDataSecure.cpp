// The protected entry of the settings and the key it is sealed with.

#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "game/profile/SettingData.h"

namespace game {

namespace {

// Hex, not the digest's raw bytes read as text: those are rarely valid UTF-8, and decoding
// them lossily could give two keys the same name.
std::string entryName(const std::string& key) {
    return eng::crypto::md5Hex(key);
}

}  // namespace

std::string SettingData::GetSecretKey(const std::string& seedKey) {
    return eng::toText(eng::crypto::md5(eng::asBytes(seedKey)));
}

std::string SettingData::GetSequreString(const std::string& key, const std::string& secret) {
    std::string name = entryName(key);
    if (!Store().has(name)) return "";
    auto sealed = eng::crypto::base64Decode(Store().getString(name));
    auto plain = sealed ? eng::crypto::tripleDesEcbDecrypt(sealed.value(), secret)
                        : eng::Result<eng::Bytes>(eng::Error{sealed.error()});
    if (!plain) {
        eng::log::warning("SettingData: the protected setting " + key + " cannot be read (" + plain.error() +
                          "); it reads as empty");
        return "";
    }
    return eng::toText(plain.value());
}

bool SettingData::SetSequreString(const std::string& key, const std::string& value,
                                  const std::string& secret) {
    auto sealed = eng::crypto::tripleDesEcbEncrypt(eng::asBytes(value), secret);
    if (!sealed) {
        eng::log::error("SettingData: the protected setting " + key + " was not stored: " + sealed.error());
        return false;
    }
    Store().setString(entryName(key), eng::crypto::base64Encode(sealed.value()));
    return true;
}

}  // namespace game
