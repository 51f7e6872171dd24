#pragma once

#include <memory>
#include <string>

#include "persistence/cryptography/ICryptographer.h"
#include "persistence/cryptography/ICryptographerSettings.h"

namespace Quorvane::Cryptography {

/// Makes the cryptographer a settings asset asks for.
class CryptographerFactory {
public:
    /// `Create(settings.Type(), settings.Key())`.
    static std::unique_ptr<ICryptographer> Create(const ICryptographerSettings& settings);
    /// A new AESCryptographer for AES; null for any other type.
    static std::unique_ptr<ICryptographer> Create(CryptographerType type, const std::string& key);
};

}  // namespace Quorvane::Cryptography
