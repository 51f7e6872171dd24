#pragma once

#include <cstdint>

namespace Quorvane::Cryptography {

/// The cipher a cryptographer settings asset asks for.
enum class CryptographerType : std::int32_t { None = -1, AES = 0 };

}  // namespace Quorvane::Cryptography
