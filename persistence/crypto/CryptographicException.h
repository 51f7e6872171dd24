#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Quorvane::Persistence {

/// A cipher text that cannot be decrypted: truncated, damaged, or written with another key.
class CryptographicException : public Engine::Exception {
public:
    explicit CryptographicException(const std::string& message) : Engine::Exception(message) {}
    const char* TypeName() const noexcept override { return "CryptographicException"; }
};

}  // namespace Quorvane::Persistence
