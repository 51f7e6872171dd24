/*
 * Passes texts to an AesCbcCipher built from the constructor's key, so a key of the wrong length
 * already fails there.
 */
#include "persistence/cryptography/AESCryptographer.h"

namespace Quorvane::Cryptography {

AESCryptographer::AESCryptographer(const std::string& key) : keyArray(key) {}

std::string AESCryptographer::Encrypt(const std::string& value) {
    return keyArray.Encrypt(value);
}

std::string AESCryptographer::Decrypt(const std::string& value) {
    return keyArray.Decrypt(value);
}

}  // namespace Quorvane::Cryptography
