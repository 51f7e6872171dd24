#pragma once

#include <string>

#include "persistence/crypto/ICryptographer.h"

namespace Quorvane::Persistence {

/// Encrypts and decrypts texts (the save file's text).
class IStringCryptographer : public ICryptographer<std::string> {};

}  // namespace Quorvane::Persistence
