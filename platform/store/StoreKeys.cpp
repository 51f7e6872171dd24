#include "platform/store/StoreKeys.h"

#include <cstdlib>

namespace Platform::Store {

namespace {

// The local store's test pair: a simulator's key, published with it, not a credential of any service.
constexpr const char* TestSigningKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MC4CAQAwBQYDK2VwBCIEIAaa21FihSdCId/lI42MpdUIOS7gjn34xHL3ZeyAiCac\n"
    "-----END PRIVATE KEY-----\n";
constexpr const char* TestPublicKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEA2ocmWYNo1i4Td73408KbqaVtzs4MkLjXt5w0c0tBysY=\n"
    "-----END PUBLIC KEY-----\n";

std::string FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

}  // namespace

std::string StoreKeys::SigningKey() {
    return FromEnvironment(SigningKeyVariable, TestSigningKey);
}

std::string StoreKeys::PublicKey() {
    return FromEnvironment(PublicKeyVariable, TestPublicKey);
}

}  // namespace Platform::Store
