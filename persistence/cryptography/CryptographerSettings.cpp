/*
 * Looks up the save key on each call when the asset has none, so Key can throw.
 */
#include "persistence/cryptography/CryptographerSettings.h"

#include "persistence/crypto/SaveKeySetting.h"

namespace Quorvane::Cryptography {

std::string CryptographerSettings::Key() const {
    return key.empty() ? Persistence::SaveKeySetting::Resolve() : key;
}

}  // namespace Quorvane::Cryptography
