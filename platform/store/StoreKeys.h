#pragma once

#include <string>

namespace Platform::Store {

/// The keys of the local store's receipts. The signing key belongs to the store alone; the game's
/// validators hold only the public part. Both are settings: the environment variables
/// VELMORA_STORE_SIGNING_KEY and VELMORA_STORE_PUBLIC_KEY (PEM text) replace the test pair, which is the
/// default. Neither is ever logged.
struct StoreKeys {
    static constexpr const char* SigningKeyVariable = "VELMORA_STORE_SIGNING_KEY";
    static constexpr const char* PublicKeyVariable = "VELMORA_STORE_PUBLIC_KEY";
    /// The store's signing key (PEM, Ed25519).
    static std::string SigningKey();
    /// The public key receipts are checked with (PEM, Ed25519).
    static std::string PublicKey();
};

}  // namespace Platform::Store
