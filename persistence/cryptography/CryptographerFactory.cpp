/*
 * Creates a cryptographer, owned by the caller, from a cipher type and key.
 */
#include "persistence/cryptography/CryptographerFactory.h"

#include "persistence/cryptography/AESCryptographer.h"

namespace Quorvane::Cryptography {

std::unique_ptr<ICryptographer> CryptographerFactory::Create(const ICryptographerSettings& settings) {
    return Create(settings.Type(), settings.Key());
}

std::unique_ptr<ICryptographer> CryptographerFactory::Create(CryptographerType type, const std::string& key) {
    if (type == CryptographerType::AES)
        return std::make_unique<AESCryptographer>(key);
    // None ends here without its key being checked, so callers must test for null.
    return nullptr;
}

}  // namespace Quorvane::Cryptography
