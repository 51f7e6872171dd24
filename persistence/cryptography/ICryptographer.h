#pragma once

#include <string>

namespace Quorvane::Cryptography {

/// A reversible transformation of texts.
class ICryptographer {
public:
    virtual ~ICryptographer() = default;
    /// The cipher text of `value`.
    virtual std::string Encrypt(const std::string& value) = 0;
    /// The plain text of the cipher text `value`; throws when `value` is not such a text.
    virtual std::string Decrypt(const std::string& value) = 0;
};

}  // namespace Quorvane::Cryptography
