#include "persistence/crypto/StringCryptographer.h"

#include <openssl/crypto.h>

#include "persistence/crypto/SaveKeySetting.h"

namespace Quorvane::Persistence {

const AesCbcCipher& StringCryptographer::KEY_ARRAY() {
    // A bad setting throws here and is thrown again by every later use, so it never turns into a key.
    static const AesCbcCipher cipher = [] {
        std::string key = SaveKeySetting::Resolve();
        AesCbcCipher made(key);
        OPENSSL_cleanse(key.data(), key.size());
        return made;
    }();
    return cipher;
}

StringCryptographer::StringCryptographer() {
    (void)KEY_ARRAY();
}

std::string StringCryptographer::Encrypt(const std::string& value) {
    return KEY_ARRAY().Encrypt(value);
}

void StringCryptographer::EncryptPiecesTo(const TextPieces& pieces, const TextSink& sink) {
    KEY_ARRAY().EncryptPiecesTo(pieces, sink);
}

std::string StringCryptographer::Decrypt(const std::string& value) {
    return KEY_ARRAY().Decrypt(value);
}

}  // namespace Quorvane::Persistence
