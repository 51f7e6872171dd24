#pragma once

#include <string>

#include "foundation/json/Json.h"
#include "persistence/cryptography/ICryptographerSettings.h"

namespace Quorvane::Cryptography {

/// A settings asset naming a cipher and its key. Without a key of its own it uses the save key
/// (SaveKeySetting), so no key has to be written into an asset; a key left at that default is never
/// written out.
class CryptographerSettings final : public ICryptographerSettings {
public:
    CryptographerSettings() = default;
    CryptographerSettings(CryptographerType type, std::string key) : type(type), key(std::move(key)) {}

    /// The asset's own key, or the save key when it has none.
    std::string Key() const override;
    CryptographerType Type() const override { return type; }

    VELMORA_JSON_RECORD(CryptographerSettings, type, key)
    bool operator==(const CryptographerSettings& other) const {
        return type == other.type && key == other.key;
    }

private:
    CryptographerType type = CryptographerType::AES;
    std::string key;
};

}  // namespace Quorvane::Cryptography
