#pragma once

#include <string>

#include "persistence/cryptography/CryptographerType.h"

namespace Quorvane::Cryptography {

/// Which cipher to make, and its key.
class ICryptographerSettings {
public:
    virtual ~ICryptographerSettings() = default;
    /// The key text of the cipher.
    virtual std::string Key() const = 0;
    /// The cipher to make.
    virtual CryptographerType Type() const = 0;
};

}  // namespace Quorvane::Cryptography
